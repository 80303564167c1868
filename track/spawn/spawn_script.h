#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "track/environment/street_transition.h"
#include "track/registry/streets_by_type.h"
#include "track/spawn/spawn_script_element.h"

class ObstacleModule;
class PrefabManager;
class StreetController;

// The authored recipe of a run's street sequence: a cycle of elements, each choosing random
// streets of its types for a number of streets or until its condition holds. It inserts a
// transition street where the last street does not allow the next one, and keeps working copies
// of the track registry's lists so that a jetpack flight can take streets out of the choice.
// The working copies come from the current rules' registry when the instance is created, so the
// rules must exist first.
class SpawnScript : public engine::Component {
    ENGINE_COMPONENT(SpawnScript)
public:
    StreetController* lastStreet() const { return m_lastStreet.Get(); }
    int currentElement() const { return m_currentElement; }
    const std::vector<SpawnScriptElement>& elements() const { return m_elements; }
    const StreetsByType& streetList() const { return m_streetList; }
    const std::vector<StreetTransition>& usableTransitions() const { return m_usableTransitions; }
    bool jetpackMode() const { return m_jetpackMode; }
    bool showDebug() const { return m_showDebug; }
    void SetShowDebug(bool show) { m_showDebug = show; }

    // The next street template: a buffered one first, else a random street of the current
    // element (moving on to the next element when this one has passed), preceded by a
    // transition street when the last street does not allow it. None (logged) when the
    // element finds no street.
    StreetController* GetNextStreet();
    // None without a last street, or in an element without obstacles unless a street is
    // buffered; else a random module fitting the last street's type.
    ObstacleModule* GetNextObstacle();
    // None without a last street; else a random landing module fitting the last street's type.
    ObstacleModule* GetLandingObstacle();
    // A uniformly random template of the working streets that `type` contains, other than
    // `exclude`; none when none fits.
    StreetController* GetRandomStreet(const EnviromentType& type, const StreetController* exclude);
    ObstacleModule* GetRandomObstacle(const EnviromentType& streetType);
    ObstacleModule* GetRandomLandingObstacle(const EnviromentType& streetType);
    // Whether the current element is over and the next one can find a street.
    bool CheckIfPass() const;
    // The street of the lowest positive scoring transition from in to out, the later one of
    // equal scores; none when none joins them.
    StreetController* GetTransitionStreet(const EnviromentType& in, const EnviromentType& out) const;

    // Takes the streets and transitions marked DontSpawnWhileOnJetpack out of the choice.
    void OnJetpackEnabled();
    // Rebuilds the streets, transitions, jetpack list and obstacles from the registry.
    void OnJetpackOver();
    void SetJetpackMode(bool enabled);
    // Per type: removes each template of toRemove and appends each of toAdd of that type;
    // drops the emptied types and the transitions whose street was removed.
    void UpdateStreetList(std::span<StreetController* const> toAdd, std::span<StreetController* const> toRemove);
    // Removes the first occurrence of each module of toRemove, then appends toAdd.
    void UpdateObstacleList(std::span<ObstacleModule* const> toAdd, std::span<ObstacleModule* const> toRemove);
    // The rebuilds from the registry: streets with transitions and the jetpack list, obstacle
    // modules, landing modules.
    void InitializeStreetDic();
    void InitializeObstacleDic();
    void InitializeLandingObstacleDic();

    // Builds the working lists.
    void Awake() override;
    // The debug panel, while showDebug is set.
    void OnDebugGui(engine::DebugGui& gui) override;

    static void Describe(engine::TypeBuilder<SpawnScript>& type);

private:
    // Walks on to the next usable element (skipping used once-only ones) and draws its street
    // count, until an element holds or 1000 tries pass (logged).
    void EnterNextElement();
    // The next element index, wrapping to 0.
    void AdvanceElement();
    // The current rules' registry, or none.
    const PrefabManager* Registry() const;
    // The answer of GetNextStreet, kept as the last street.
    void Remember(StreetController& street);

    std::vector<SpawnScriptElement> m_elements;
    std::vector<engine::Ref<StreetController>> m_jetpackRemoveStreets;
    StreetsByType m_streetList;
    std::vector<engine::Ref<ObstacleModule>> m_obstacleList;
    std::vector<engine::Ref<ObstacleModule>> m_landingObstacleList;
    std::vector<StreetTransition> m_usableTransitions;
    int m_currentElement = -1;
    engine::Ref<StreetController> m_lastStreet;
    engine::Ref<StreetController> m_bufferedNext;
    int m_maxCount = -1;
    int m_currCount = 0;
    bool m_jetpackMode = false;
    bool m_showDebug = false;
    std::string m_lastSpawnedStreet;
    std::string m_lastSpawnedObstacle;
    // Reused by the random picks, so steady-state calls allocate nothing.
    std::vector<StreetController*> m_streetScratch;
    std::vector<ObstacleModule*> m_moduleScratch;
    std::vector<StreetController*> m_removeScratch;
};

#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/raycast_hit.h"
#include "run/rules/objectives/objective_check.h"
#include "run/rules/objectives/objective_counter.h"
#include "track/path/street_probe.h"

class ObstacleController;
class ZorvikCharacter;

// Counts the moving vehicles the runner gets past. After every frame's updates a ray ahead of
// the runner picks up oncoming vehicles; each counts once its path distance falls behind the
// runner's.
class DodgeObstacleObjectiveCounter : public ObjectiveCounter {
    ENGINE_COMPONENT(DodgeObstacleObjectiveCounter)
public:
    using CheckProperty = ObjectiveCheckProperty;

    static void Describe(engine::TypeBuilder<DodgeObstacleObjectiveCounter>& type);

    void SetCheck(CheckProperty property, std::string check) {
        m_propertyToCheck = property;
        m_checkString = std::move(check);
    }
    void SetCheckLayers(int layers) { m_checkLayers = layers; }
    void SetCheckDistance(float distance) { m_checkDistance = distance; }
    std::size_t watchedCount() const { return m_obstacles.size(); }

    // Takes the runner of the current rules.
    void Start() override;
    void LateUpdate() override;

private:
    // A vehicle picked up by the ray, with the look-up of the street it stands on.
    struct Watched {
        engine::Ref<ObstacleController> obstacle;
        StreetProbe street;
    };

    // Counts the watched obstacles now behind the runner; drops destroyed ones.
    void CountPassed(float runnerDistance);
    // Adds the vehicle the ray ahead of the runner hits, when it is a new one that passes.
    void WatchAhead(const ZorvikCharacter& runner);
    bool IsWatched(const ObstacleController& obstacle) const;

    CheckProperty m_propertyToCheck = CheckProperty::Name;
    std::string m_checkString;
    int m_checkLayers = 0;
    float m_checkDistance = 0.0f;
    std::vector<Watched> m_obstacles;
    engine::RaycastHit m_hit;
    engine::Ref<ZorvikCharacter> m_character;
};

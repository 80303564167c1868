#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/service_registry.h"
#include "engine/core/type_registry.h"
#include "track/environment/street_transition.h"
#include "track/registry/streets_by_type.h"

class ObstacleModule;
class StreetController;

// The data of one bonus track: its street templates and its obstacle modules. Consecutive
// modules never repeat, also from one section to the next: the index picked last is shared by
// every list of the world, and it starts afresh while the skate-park tutorial is not done.
class BonusSpawnList : public engine::Component {
    ENGINE_COMPONENT(BonusSpawnList)
public:
    // The index picked last, one per world.
    struct SharedPick {
        int lastObstacleIndex = -1;
    };

    static void Describe(engine::TypeBuilder<BonusSpawnList>& type);

    // The street template at i modulo their number; none without templates.
    StreetController* GetStreetAtIndex(int i) const;
    // The last template whose id matches, or none.
    StreetController* GetStreet(std::string_view streetId) const { return m_streets.FindLastWithId(streetId); }
    // A module other than the one picked last, uniformly at random; the only one of a list of
    // one; none (logged) for a list without modules.
    ObstacleModule* GetNextObstacleBonus();

    const std::vector<StreetTransition>& transitionList() const { return m_serializedTransitions; }
    // Whether the shared pick lies beyond this list's modules.
    bool FinishSpawn() const;
    int lastObstacleIndex() const;
    void SetStreets(std::vector<engine::Ref<StreetController>> streets) { m_serializedStreets = std::move(streets); }
    const std::vector<engine::Ref<ObstacleModule>>& obstacles() const { return m_serializedObstacles; }
    void SetObstacles(std::vector<engine::Ref<ObstacleModule>> modules) { m_serializedObstacles = std::move(modules); }

    // Groups the street templates by type; starts the module choice afresh while the
    // skate-park tutorial is not done.
    void Awake() override;

private:
    SharedPick& shared() const;

    std::vector<engine::Ref<StreetController>> m_serializedStreets;
    std::vector<StreetTransition> m_serializedTransitions;
    StreetsByType m_streets;
    std::vector<engine::Ref<ObstacleModule>> m_serializedObstacles;
};

namespace engine {
template <>
struct ServiceDefault<BonusSpawnList::SharedPick> {
    using type = BonusSpawnList::SharedPick;
};
}  // namespace engine

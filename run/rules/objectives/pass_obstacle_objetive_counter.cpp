/*
 * Turns spawned modules into a list of watched obstacles sorted by track distance and counts them
 * as the runner passes. ObstacleSpawned fills the list through WatchedParent, the string check and
 * Watch. LateUpdate works on one obstacle at a time: it takes the front of the list as current,
 * waits until the runner is far enough beyond it, removes it and calls AddOne. Start must have
 * found a runner before anything counts, though obstacles are collected from Awake on.
 */
#include "run/rules/objectives/pass_obstacle_objetive_counter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/obstacles/obstacle_module.h"
#include "track/path/path_controller.h"

namespace {
const auto kObstacleSpawned = TovoEvent::SpawnerEvents::ObstacleSpawned;
// Watched obstacles kept without growing the list during a run.
constexpr std::size_t kPassWatchedReserve = 256;
}  // namespace

void PassObstacleObjetiveCounter::Describe(engine::TypeBuilder<PassObstacleObjetiveCounter>& type) {
    type.Base<ObjectiveCounter>()
        .Field("m_propertyToCheck", &PassObstacleObjetiveCounter::m_propertyToCheck)
        .Field("m_checkString", &PassObstacleObjetiveCounter::m_checkString)
        .Field("m_obstacleDistance", &PassObstacleObjetiveCounter::m_obstacleDistance);
    DescribeOperations(type);
}

void PassObstacleObjetiveCounter::Awake() {
    ObjectiveCounter::Awake();
    m_checkObstaclesList.reserve(kPassWatchedReserve);
    Messenger::AddListener(kObstacleSpawned, Callback<ObstacleModule*>::Bind<&PassObstacleObjetiveCounter::OnObstacleSpawned>(this));
}

void PassObstacleObjetiveCounter::OnDestroy() {
    ObjectiveCounter::OnDestroy();
    Messenger::RemoveListener(kObstacleSpawned,
                              Callback<ObstacleModule*>::Bind<&PassObstacleObjetiveCounter::OnObstacleSpawned>(this));
}

void PassObstacleObjetiveCounter::Start() {
    const GameRules* const rules = GameRules::current();
    m_character = rules ? rules->character() : nullptr;
}

engine::Transform* PassObstacleObjetiveCounter::WatchedParent(ObstacleModule& module) const {
    return &module.transform();
}

void PassObstacleObjetiveCounter::OnObstacleSpawned(ObstacleModule* module) {
    const engine::Transform* const parent = module ? WatchedParent(*module) : nullptr;
    if (!parent) return;
    const PathController* const path = PathController::Instance();
    const std::vector<engine::Transform*>& children = parent->children();
    // Going backwards, together with the insertion after equals in Watch, keeps children at the
    // same distance in last-to-first order.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        engine::GameObject& obstacle = (*child)->gameObject();
        if (!ObjectiveCheck::CheckString(obstacle, m_propertyToCheck, m_checkString, StringComparison::OrdinalIgnoreCase)) {
            continue;
        }
        Watch(obstacle, path ? path->GetDistance((*child)->position()) : 0.0f);
    }
}

void PassObstacleObjetiveCounter::Watch(engine::GameObject& obstacle, const float distance) {
    // Nearest first; an equal distance goes after those already watched.
    const auto at = std::upper_bound(m_checkObstaclesList.begin(), m_checkObstaclesList.end(), distance,
                                     [](const float value, const Watched& watched) { return value < watched.distance; });
    // Inserting at the found place keeps the list sorted; both the binary search and the choice of
    // the front entry rely on that.
    m_checkObstaclesList.insert(at, Watched{engine::Ref<engine::GameObject>(&obstacle), distance});
}

void PassObstacleObjetiveCounter::LateUpdate() {
    const ZorvikCharacter* const runner = m_character.Get();
    if (!runner || m_checkObstaclesList.empty()) return;
    // A chosen obstacle stays current even if a nearer one spawns later. When its reference is
    // empty, the code below picks another.
    if (const engine::GameObject* const current = m_currenyObstacleToCheck.Get()) {
        const PathController* const path = PathController::Instance();
        const float distance = path ? path->GetDistance(current->transform().position()) : 0.0f;
        // Measured again from the present position, not the stored distance. An obstacle at 100
        // with the default 15 counts once the runner is beyond 115; at exactly 115 it still waits.
        if (runner->currentDistance() <= distance + m_obstacleDistance) return;
        const auto entry = std::find_if(m_checkObstaclesList.begin(), m_checkObstaclesList.end(),
                                        [current](const Watched& watched) { return watched.object.Get() == current; });
        if (entry != m_checkObstaclesList.end()) m_checkObstaclesList.erase(entry);
        m_currenyObstacleToCheck = nullptr;
        AddOne();
        // The next obstacle is chosen in the following LateUpdate, so one call counts at most one.
        return;
    }
    // Empty references go first, so the front entry refers to an existing object; an obstacle
    // destroyed before it is passed is not counted.
    DropDestroyed();
    if (!m_checkObstaclesList.empty()) m_currenyObstacleToCheck = m_checkObstaclesList.front().object;
}

void PassObstacleObjetiveCounter::DropDestroyed() {
    std::erase_if(m_checkObstaclesList, [](const Watched& watched) { return !watched.object; });
}

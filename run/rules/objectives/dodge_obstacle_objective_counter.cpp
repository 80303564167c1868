/*
 * Counts vehicles in two steps spread over frames: a ray puts a moving obstacle on the m_obstacles
 * list, and a later check counts it and takes it off once the runner's path distance is past it.
 * LateUpdate does both, with the runner that Start looked up. Without a runner neither step
 * happens.
 */
#include "run/rules/objectives/dodge_obstacle_objective_counter.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/tovo_controller.h"
#include "track/path/path_controller.h"

namespace {
// Watched obstacles kept without growing the list during a run.
constexpr std::size_t kWatchedReserve = 64;
}  // namespace

void DodgeObstacleObjectiveCounter::Describe(engine::TypeBuilder<DodgeObstacleObjectiveCounter>& type) {
    type.Base<ObjectiveCounter>()
        .Field("m_propertyToCheck", &DodgeObstacleObjectiveCounter::m_propertyToCheck)
        .Field("m_checkString", &DodgeObstacleObjectiveCounter::m_checkString)
        .Field("m_checkLayers", &DodgeObstacleObjectiveCounter::m_checkLayers)
        .Field("m_checkDistance", &DodgeObstacleObjectiveCounter::m_checkDistance);
    DescribeOperations(type);
}

void DodgeObstacleObjectiveCounter::Start() {
    m_obstacles.reserve(kWatchedReserve);
    const GameRules* const rules = GameRules::current();
    // Looked up only here: if there are no rules or no runner yet, this counter stays idle.
    m_character = rules ? rules->character() : nullptr;
}

void DodgeObstacleObjectiveCounter::LateUpdate() {
    const ZorvikCharacter* const runner = m_character.Get();
    if (!runner) return;
    // Passed vehicles are handled before new ones are added, so a vehicle picked up in this frame
    // is first tested in the next.
    CountPassed(runner->currentDistance());
    WatchAhead(*runner);
}

void DodgeObstacleObjectiveCounter::CountPassed(const float runnerDistance) {
    const PathController* const path = PathController::Instance();
    // Runs from the back because entries are erased on the way: an erase shifts only later
    // entries, which have been visited already. With three entries the order is 2, 1, 0.
    for (std::size_t i = m_obstacles.size(); i-- > 0;) {
        Watched& watched = m_obstacles[i];
        const ObstacleController* const obstacle = watched.obstacle.Get();
        // An obstacle destroyed before it was passed leaves the list without counting.
        if (!obstacle) {
            m_obstacles.erase(m_obstacles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Without a path nothing can be compared, so the entry stays on the list for a later
        // frame.
        if (!path || !path->IsDistanceBelow(obstacle->transform().position(), runnerDistance, watched.street)) continue;
        // The erase ends the use of the watched reference, which no longer names this entry
        // afterwards.
        m_obstacles.erase(m_obstacles.begin() + static_cast<std::ptrdiff_t>(i));
        AddOne();
    }
}

void DodgeObstacleObjectiveCounter::WatchAhead(const ZorvikCharacter& runner) {
    const engine::Transform& body = runner.transform();
    // The ray starts one unit above the runner's position and follows its forward direction.
    const engine::Vector3 origin = body.position() + engine::Vector3(0.0f, 1.0f, 0.0f);
    if (!gameObject().world().physics().Raycast(origin, body.forward(), m_hit, m_checkDistance, m_checkLayers)) return;
    if (!m_hit.collider) return;
    // The collider may sit on a child object, so the controller is searched for up the hierarchy.
    ObstacleController* const obstacle = m_hit.collider->gameObject().GetComponentInParent<ObstacleController>();
    // The ray can hit the same vehicle in many frames; without this test it would be listed, and
    // counted, several times.
    if (!obstacle || IsWatched(*obstacle)) return;
    const engine::GameObject& object = obstacle->gameObject();
    if (!ObjectiveCheck::CheckString(object, m_propertyToCheck, m_checkString, StringComparison::OrdinalIgnoreCase)) {
        return;
    }
    const TovoController* const vehicle = object.GetComponent<TovoController>();
    // A standing vehicle is not remembered as refused, so it can still be added in a later frame
    // if it starts to move while the ray hits it.
    if (!vehicle || vehicle->speed() <= 0.0f) return;
    m_obstacles.push_back({obstacle, {}});
}

bool DodgeObstacleObjectiveCounter::IsWatched(const ObstacleController& obstacle) const {
    for (const Watched& watched : m_obstacles) {
        if (watched.obstacle.Get() == &obstacle) return true;
    }
    return false;
}

/*
 * Supplies the shared steps for laying coins along the path. FindOrigin fixes where a line starts,
 * and NodeWalk then tracks distance, current node and lateral offset from coin to coin. For each
 * coin a caller drifts the offset, places and turns the coin, then advances the walk. The
 * remaining helpers look up the runner, its speed, the manager and the parent, and return null or
 * 0 when something is absent.
 */
#include "track/coins/coin_line.h"

#include <algorithm>
#include <cmath>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/math/quaternion.h"
#include "foundation/util/unparent_pool_object_on_destroy.h"
#include "run/rules/game_rules.h"
#include "run/runner/distance_speed_multiplier.h"
#include "run/runner/zorvik_character.h"
#include "track/coins/coin_spawner_manager.h"
#include "track/coins/coin_texts.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "track/path/path_controller.h"

float CoinPathNode::HeightAt(const float n) const {
    // A segment without length counts as finished and gives its end height. For length 10 and
    // heights 0 to 4, n = 2.5 gives height 1.
    const float t = distance > 0.0f ? std::clamp(n / distance, 0.0f, 1.0f) : 1.0f;
    return startHeight + (endHeight - startHeight) * t;
}

namespace CoinLine {

Origin FindOrigin(const engine::Component& spawner, const PathController& path) {
    Origin origin;
    if (const auto* obstacle = spawner.GetComponent<ObstacleController>()) origin.modulePosition = obstacle->modulePosition();
    // The street is looked up at the spawner's own position, but the distance is taken at the
    // module's z, so a spawner shifted within its module still starts its line at the module.
    const StreetController* street = PathController::GetStreetAt(spawner.transform().position(), true);
    origin.distance = path.GetGlobalDistance(street, origin.modulePosition.z);
    return origin;
}

NodeWalk::NodeWalk(const std::span<const CoinPathNode> nodes) {
    if (nodes.empty()) return;
    A = nodes.front().distance;
    x = nodes.front().lanePos;
}

void NodeWalk::Drift(const std::span<const CoinPathNode> nodes, const engine::Vector3& velocity, const float spacing) {
    const CoinPathNode& target = node(nodes);
    if (x == target.lanePos) return;
    if (target.hardX) {
        x = target.lanePos;
        return;
    }
    const engine::Vector3 u = Unit(velocity);
    // Velocity (3, 0, 4) normalises to 0.6 and 0.8, so with spacing 2 the offset moves by at most
    // 0.96 per coin. If either component is 0 the offset stays put until Next snaps it.
    const float step = std::abs(u.x * u.z * spacing);
    // The min and max stop the step at the lane, so x lands on it exactly and the equality test
    // above holds from then on.
    x = x < target.lanePos ? std::min(x + step, target.lanePos) : std::max(x - step, target.lanePos);
}

bool NodeWalk::Next(const std::span<const CoinPathNode> nodes) {
    // A is the summed length of the nodes up to and including k. Lengths 5 and 4 with steps of 2
    // put coins at 0, 2 and 4 in node 0 and at 6 and 8 in node 1; at 10 the walk ends.
    if (D < A) return true;
    if (OnLastNode(nodes)) return false;
    x = node(nodes).lanePos;
    ++k;
    // The overshoot past the old node is not carried over, so the first coin of a node takes that
    // node's start height.
    n = 0.0f;
    A += node(nodes).distance;
    return true;
}

engine::Vector3 Unit(const engine::Vector3& velocity) {
    const float length = glm::length(velocity);
    return length > 0.00001f ? velocity / length : engine::Vector3(0.0f);
}

ZorvikCharacter* CurrentRunner() {
    const GameRules* const rules = GameRules::current();
    return rules ? rules->character() : nullptr;
}

float SpeedCurveValue(const ZorvikCharacter* const runner) {
    const auto* curve = runner ? runner->gameObject().GetComponent<DistanceSpeedMultiplier>() : nullptr;
    float speed = 0.0f;
    if (curve) curve->GetSpeedMultiplier(speed);
    return speed;
}

CoinSpawnerManager* Manager(const engine::Component& spawner) {
    CoinSpawnerManager* const manager = CoinSpawnerManager::Instance();
    if (!manager) LogProblem(CoinTexts::kNoManager, spawner);
    return manager;
}

engine::Transform* ModuleTransform(const engine::GameObject& object) {
    const ObstacleModule* module = object.GetComponentInParent<ObstacleModule>();
    return module ? &module->transform() : nullptr;
}

void KeepPooledCoins(engine::Transform* const parent) {
    // Several lines can share one parent, so a component that is already there is kept rather than
    // added twice.
    if (!parent || parent->gameObject().GetComponent<UnparentPoolObjectOnDestroy>()) return;
    parent->gameObject().AddComponent<UnparentPoolObjectOnDestroy>();
}

void FacePath(engine::GameObject* const coin, const PathController& path, const float d) {
    if (coin) coin->transform().SetRotation(engine::Quat::LookRotation(path.GetDirection(d)));
}

void LogProblem(const std::string_view text, const engine::Component& spawner) {
    engine::Log::Warning(engine::FormatText(text, {spawner.TypeName(), spawner.gameObject().name()}));
}

}  // namespace CoinLine

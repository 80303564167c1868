#pragma once

#include <span>
#include <string_view>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "track/coins/coin_path_node.h"

class CoinSpawnerManager;
class PathController;
class ZorvikCharacter;

// What the coin lines share: where a line starts on the path, how its lateral offset follows
// the nodes, and where its coins go.
namespace CoinLine {

// The start of a spawner's line: the path distance of its module z on the street under it.
struct Origin {
    float distance = 0.0f;
    engine::Vector3 modulePosition{0.0f};
};

// The street under the spawner and its ObstacleController's module position (zero without one).
Origin FindOrigin(const engine::Component& spawner, const PathController& path);

// The walk along a node list: node k, distance D from the origin, distance n within the node,
// end A of the node and the lateral offset x. Starts on node 0's lane.
struct NodeWalk {
    int k = 0;
    float D = 0.0f;
    float n = 0.0f;
    float A = 0.0f;
    float x = 0.0f;

    explicit NodeWalk(std::span<const CoinPathNode> nodes);
    const CoinPathNode& node(std::span<const CoinPathNode> nodes) const { return nodes[static_cast<std::size_t>(k)]; }
    // Moves x toward the node's lane: at once with hardX, else by at most u.x x u.z x spacing,
    // u being the velocity normalised (zero when it is at most 0.00001 long).
    void Drift(std::span<const CoinPathNode> nodes, const engine::Vector3& velocity, float spacing);
    void Step(float distanceStep, float nodeStep) {
        D += distanceStep;
        n += nodeStep;
    }
    bool OnLastNode(std::span<const CoinPathNode> nodes) const { return k + 1 >= static_cast<int>(nodes.size()); }
    // At the node's end x snaps to its lane and the walk enters the next node. False when the
    // last node is done.
    bool Next(std::span<const CoinPathNode> nodes);
    bool Advance(std::span<const CoinPathNode> nodes, float distanceStep, float nodeStep) {
        Step(distanceStep, nodeStep);
        return Next(nodes);
    }
};

// The velocity normalised; zero when it is at most 0.00001 long.
engine::Vector3 Unit(const engine::Vector3& velocity);
// The current rules' runner, null without rules or runner.
ZorvikCharacter* CurrentRunner();
// The runner's speed-curve value at its distance; 0 without a runner or speed curve.
float SpeedCurveValue(const ZorvikCharacter* runner);
// The scene's manager; logs (naming the spawner) and answers null when there is none.
CoinSpawnerManager* Manager(const engine::Component& spawner);
// The transform of the enclosing ObstacleModule, null outside a module.
engine::Transform* ModuleTransform(const engine::GameObject& object);
// Puts an UnparentPoolObjectOnDestroy on the parent once, so pooled coins outlive it.
void KeepPooledCoins(engine::Transform* parent);
// Turns a placed coin to the path direction at d; nothing for a missing coin.
void FacePath(engine::GameObject* coin, const PathController& path, float d);
// Logs a spawner's problem with the spawner's type and object names.
void LogProblem(std::string_view text, const engine::Component& spawner);

}  // namespace CoinLine

#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "track/coins/coin_path_node.h"

class CoinSpawnerManager;
class PathController;

// The base of the coin lines that follow a node list from the spawner's module position. When
// it starts it drops empty nodes and mirrors the lanes with its own x scale; the line itself is
// the routine of the derived type, run after the spawner has left its parent.
class CoinSpawnerFlatBase : public engine::Component {
    ENGINE_COMPONENT(CoinSpawnerFlatBase)
public:
    static void Describe(engine::TypeBuilder<CoinSpawnerFlatBase>& type);

    void Start() override;

    // Fills the coin parent (the enclosing module when unset), detaches the spawner and starts
    // SpawnCoinsSequence. Nothing, logged, without a manager or a path.
    void SpawnCoins();

    float coinDistance() const { return m_coinDistance; }
    void SetCoinDistance(float distance) { m_coinDistance = distance; }
    engine::GameObject* coinParent() const { return m_coinParent.Get(); }
    void SetCoinParent(engine::GameObject* parent) { m_coinParent = parent; }
    bool spawnOnStart() const { return m_spawnOnStart; }
    void SetSpawnOnStart(bool spawn) { m_spawnOnStart = spawn; }
    const std::vector<CoinPathNode>& pathPositions() const { return m_pathPositions; }
    void SetPathPositions(std::vector<CoinPathNode> nodes) { m_pathPositions = std::move(nodes); }
    const engine::Vector3& velocity() const { return m_velocity; }
    void SetVelocity(const engine::Vector3& velocity) { m_velocity = velocity; }

protected:
    // How a derived line differs from the flat one.
    struct Style {
        bool followLanes = true;     // lateral offset = node lane + module x, else module x alone
        bool heightOnModule = false;  // height = module y + node height, else the node height
        bool obstacleCoins = false;  // coins of the boomerang line instead of the premium rule
        float secondsPerCoin = 0.0f;  // wait after each coin; 0 places the line in one frame
    };

    // Waits one frame.
    virtual engine::Routine SpawnCoinsSequence();
    // Lays the node line with the style; the spawner destroys its object when it is done.
    engine::Routine LayLine(Style style);

private:
    float m_coinDistance = 2.0f;
    engine::Ref<engine::GameObject> m_coinParent;
    bool m_spawnOnStart = true;
    std::vector<CoinPathNode> m_pathPositions;
    engine::Ref<CoinSpawnerManager> m_spawnerManager;
    engine::Vector3 m_velocity{0.0f};
    engine::Ref<PathController> m_path;
    float m_origin = 0.0f;
    engine::Vector3 m_modulePosition{0.0f};
};

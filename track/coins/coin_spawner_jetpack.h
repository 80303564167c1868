#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "track/chance/random_game_object_getter.h"
#include "track/coins/coin_path_node.h"

class AttachableCollectable;
class Collectable;
class CoinSpawnerManager;

// The coin line of a jetpack flight, on the jetpack pickup: once its own pickup is taken and
// the jetpack is on, a line of random segments from 100 units ahead to where the flight ends,
// walking between the centre and a random side, the last coin possibly a random pickup. The
// spawner goes 0.2 s after the flight is over, and its coins with it.
class CoinSpawnerJetpack : public engine::Component {
    ENGINE_COMPONENT(CoinSpawnerJetpack)
public:
    static void Describe(engine::TypeBuilder<CoinSpawnerJetpack>& type);

    // Listens to the pickups' Jetpack and the flight's JetpackOver; its pickup is the
    // AttachableCollectable on its own object when none is set.
    void Awake() override;
    void OnDestroy() override;

    // Builds the random node list up to the flight's end and starts the line.
    void SpawnCoins();
    // Path distance the runner covers during a jetpack flight; 0 without a runner.
    float GetJetpackDistance() const;

    const std::vector<CoinPathNode>& pathPositions() const { return m_pathPositions; }
    bool grabbed() const { return m_grabbed; }
    Chance::RandomGameObjectGetter& randomPickups() { return m_randomPickups; }
    void SetCoinDistance(float distance) { m_coinDistance = distance; }
    void SetDistanceOffset(float offset) { m_distanceOffset = offset; }
    void SetSegmentDistances(float min, float max) {
        m_minSegmentDistance = min;
        m_maxSegmentDistance = max;
    }
    void SetAttachableCollectable(AttachableCollectable* pickup);

private:
    void OnJetpack(Collectable* collectable);
    void OnJetpackEquipped();
    void OnJetpackOver();
    void Listen(bool jetpack, bool equipped, bool over);
    engine::Routine Lay();

    std::vector<CoinPathNode> m_pathPositions;
    float m_coinDistance = 8.0f;
    float m_distanceOffset = 100.0f;
    Chance::RandomGameObjectGetter m_randomPickups;
    int m_maxPickupCount = 0;  // carried, not read
    float m_minSegmentDistance = 50.0f;
    float m_maxSegmentDistance = 150.0f;
    engine::Ref<AttachableCollectable> m_attachableCollectable;
    bool m_grabbed = false;
    engine::Vector3 m_velocity{0.0f};
    engine::Ref<CoinSpawnerManager> m_spawnerManager;
    // Which of the three events it listens to now.
    bool m_onJetpack = false;
    bool m_onEquipped = false;
    bool m_onOver = false;
};

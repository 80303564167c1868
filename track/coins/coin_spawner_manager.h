#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "track/coins/coin_types.h"

// The scene's coin spawner manager: hands out pooled coins to the coin lines and decides which
// of them is premium. Every coin asked for counts towards one cycle of the remote length; one
// index of the cycle, drawn per cycle, is the premium coin, until the run's pickups reach the
// limit (no limit with the enhanced pack).
class CoinSpawnerManager : public engine::Component {
    ENGINE_COMPONENT(CoinSpawnerManager)
public:
    static void Describe(engine::TypeBuilder<CoinSpawnerManager>& type);

    // The started manager of the current world, null when none.
    static CoinSpawnerManager* Instance();

    // Registers, reads the remote odds and the enhanced pack, and draws the first cycle.
    void Start() override;
    void OnDestroy() override;

    engine::GameObject* prefab(coinTypes type) const;
    void SetPrefab(coinTypes type, engine::GameObject* prefab);

    // A pooled coin at the point (identity rotation) under the parent: premium when this coin
    // is the cycle's premium one; the jetpack pair when isJetpack. Null without a pool or template.
    engine::GameObject* getCoinToSpawn(const engine::Vector3& point, engine::Transform* parent, bool isJetpack);
    // A pooled coin of the boomerang line; never premium and not counted.
    engine::GameObject* GetCoinForObstacles(const engine::Vector3& point, engine::Transform* parent);

    // Counts one coin of the cycle and tells whether it is the premium one.
    bool IsPremiumCoin();
    // Draws the premium index of the next cycle, -1 for a cycle without one.
    void setPremiumCoin();
    // The enhanced or the base pair becomes the pair in force.
    void setCurrentValues();

    float premiumCoinValue() const { return m_premiumCoinValue; }
    // One more premium coin picked up: counted for the run and added to the inventory's stock.
    void pickPremiumCoin();

    int premiumCoinLimit() const { return m_premiumCoinLimit; }
    int currentSpawnProbability() const { return m_currentSpawnProbability; }
    int currentSpawnEvery() const { return m_currentSpawnEvery; }
    int premiumCoinCounter() const { return m_premiumCoinCounter; }
    int premiumCoinToSpawn() const { return m_premiumCoinToSpawn; }
    bool enhancedPack() const { return m_enhancedPack; }

private:
    engine::GameObject* Take(engine::GameObject* prefab, const engine::Vector3& point,
                             engine::Transform* parent) const;

    engine::Ref<engine::GameObject> m_coinPrefab;
    engine::Ref<engine::GameObject> m_premiumCoinPrefab;
    engine::Ref<engine::GameObject> m_coinObstaclesPrefab;
    engine::Ref<engine::GameObject> m_jetpackCoinPrefab;
    engine::Ref<engine::GameObject> m_jetpackPremiumCoinPrefab;
    float m_premiumCoinValue = 0.0f;
    // Replaced by the remote values when the manager starts.
    int m_premiumCoinLimit = 3;
    int m_premiumCoinBaseSpawnProbability = 25;
    int m_premiumCoinBaseSpawnEvery = 350;
    int m_premiumCoinEnhancedSpawnProbability = 100;
    int m_premiumCoinEnhancedSpawnEvery = 250;
    int m_currentSpawnProbability = 0;
    int m_currentSpawnEvery = 0;
    int m_premiumCoinCounter = 0;
    int m_premiumCoinToSpawn = 0;
    bool m_enhancedPack = false;
};

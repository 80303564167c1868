/*
 * Supplies coins from the global pool and decides, by a counter shared by normal and jetpack
 * lines, which of them are premium. Start loads the remote odds, picks the base or enhanced pair
 * and draws the first premium index; from then on getCoinToSpawn counts its requests through
 * IsPremiumCoin, which redraws at the end of a cycle. Picked-up premium coins come back through
 * pickPremiumCoin and raise the value that the limit is checked against.
 */
#include "track/coins/coin_spawner_manager.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/ref_codec.h"
#include "engine/core/scene_service.h"
#include "engine/core/world.h"
#include "foundation/keys/currency_type.h"
#include "foundation/util/global_pool.h"
#include "services/remote_config/kx_remote_config.h"
#include "track/coins/coin_texts.h"

void CoinSpawnerManager::Describe(engine::TypeBuilder<CoinSpawnerManager>& type) {
    type.Field("coinPrefab", &CoinSpawnerManager::m_coinPrefab)
        .Field("premiumCoinPrefab", &CoinSpawnerManager::m_premiumCoinPrefab)
        .Field("m_coinObstaclesPrefab", &CoinSpawnerManager::m_coinObstaclesPrefab)
        .Field("jetpackCoinPrefab", &CoinSpawnerManager::m_jetpackCoinPrefab)
        .Field("jetpackPremiumCoinPrefab", &CoinSpawnerManager::m_jetpackPremiumCoinPrefab)
        .Field("m_premiumCoinValue", &CoinSpawnerManager::m_premiumCoinValue);
}

CoinSpawnerManager* CoinSpawnerManager::Instance() { return engine::SceneService<CoinSpawnerManager>::Current(); }

void CoinSpawnerManager::Start() {
    // Instance can find this manager only from here on, so a spawner that looked it up earlier has
    // to ask again.
    engine::SceneService<CoinSpawnerManager>::Register(*this);
    m_premiumCoinBaseSpawnProbability = KxRemoteConfig::GetIntProperty(CoinTexts::kSpawnChanceKey);
    m_premiumCoinBaseSpawnEvery = KxRemoteConfig::GetIntProperty(CoinTexts::kSpawnEveryKey);
    m_premiumCoinEnhancedSpawnProbability = KxRemoteConfig::GetIntProperty(CoinTexts::kEnhancedSpawnChanceKey);
    m_premiumCoinEnhancedSpawnEvery = KxRemoteConfig::GetIntProperty(CoinTexts::kEnhancedSpawnEveryKey);
    m_premiumCoinLimit = KxRemoteConfig::GetIntProperty(CoinTexts::kLimitKey);
    const ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    const auto* const product = inventory ? inventory->FindProductIAP(CoinTexts::kEnhancedProductId) : nullptr;
    // Read once: a pack bought later takes effect when a manager next starts. With no inventory or
    // product the base pair applies.
    m_enhancedPack = product && product->IsBought();
    // The draw in setPremiumCoin reads the current pair, so the pair must be chosen first.
    setCurrentValues();
    setPremiumCoin();
}

void CoinSpawnerManager::OnDestroy() { engine::SceneService<CoinSpawnerManager>::Unregister(*this); }

engine::GameObject* CoinSpawnerManager::prefab(const coinTypes type) const {
    switch (type) {
        case coinTypes::Common: return m_coinPrefab.Get();
        case coinTypes::Premium: return m_premiumCoinPrefab.Get();
        case coinTypes::Obstacle: return m_coinObstaclesPrefab.Get();
        case coinTypes::Jetpack: return m_jetpackCoinPrefab.Get();
        case coinTypes::JetpackPremium: return m_jetpackPremiumCoinPrefab.Get();
    }
    return nullptr;
}

void CoinSpawnerManager::SetPrefab(const coinTypes type, engine::GameObject* const prefab) {
    switch (type) {
        case coinTypes::Common: m_coinPrefab = prefab; break;
        case coinTypes::Premium: m_premiumCoinPrefab = prefab; break;
        case coinTypes::Obstacle: m_coinObstaclesPrefab = prefab; break;
        case coinTypes::Jetpack: m_jetpackCoinPrefab = prefab; break;
        case coinTypes::JetpackPremium: m_jetpackPremiumCoinPrefab = prefab; break;
    }
}

engine::GameObject* CoinSpawnerManager::getCoinToSpawn(const engine::Vector3& point, engine::Transform* const parent,
                                                       const bool isJetpack) {
    // Called once per coin, since it advances the cycle; the request counts even if no pool is
    // found afterwards.
    const bool premium = IsPremiumCoin();
    const coinTypes type = isJetpack ? (premium ? coinTypes::JetpackPremium : coinTypes::Jetpack)
                                     : (premium ? coinTypes::Premium : coinTypes::Common);
    return Take(prefab(type), point, parent);
}

engine::GameObject* CoinSpawnerManager::GetCoinForObstacles(const engine::Vector3& point,
                                                            engine::Transform* const parent) {
    return Take(m_coinObstaclesPrefab.Get(), point, parent);
}

engine::GameObject* CoinSpawnerManager::Take(engine::GameObject* const prefab, const engine::Vector3& point,
                                             engine::Transform* const parent) const {
    GlobalPool* const pool = GlobalPool::instance();
    if (!pool) {
        engine::Log::Warning(CoinTexts::kNoPool);
        return nullptr;
    }
    return pool->GetElement(prefab, point, engine::Quat::identity, parent, false);
}

bool CoinSpawnerManager::IsPremiumCoin() {
    // At the limit the method returns before counting, so the cycle stands still. The limit is
    // compared with pickups, not with coins laid, so missed premium coins do not use it up.
    if (m_premiumCoinValue >= static_cast<float>(m_premiumCoinLimit) && !m_enhancedPack) return false;
    // The index is kept before the counter moves. With a cycle of 350, the call counted as 349
    // raises the counter to 350, draws the next index and resets to 0, so the following call
    // counts as 0.
    const int counted = m_premiumCoinCounter;
    ++m_premiumCoinCounter;
    if (m_premiumCoinCounter >= m_currentSpawnEvery) {
        setPremiumCoin();
        m_premiumCoinCounter = 0;
    }
    return counted == m_premiumCoinToSpawn;
}

void CoinSpawnerManager::setPremiumCoin() {
    engine::RandomGenerator& random = gameObject().world().random();
    // With a chance of 25, a value of 0.4 gives 40 and the cycle has no premium coin, while 0.2
    // gives 20 and an index is drawn. The counter is never negative, so -1 cannot match.
    if (random.value() * 100.0f > static_cast<float>(m_currentSpawnProbability)) {
        m_premiumCoinToSpawn = -1;
        return;
    }
    // Keeps the premium coin out of the first and last quarter of the cycle: 350 / 4 gives 87, so
    // the draw is between 87 and 263.
    const int quarter = m_currentSpawnEvery / 4;
    m_premiumCoinToSpawn = random.Range(quarter, m_currentSpawnEvery - quarter);
}

void CoinSpawnerManager::setCurrentValues() {
    m_currentSpawnProbability = m_enhancedPack ? m_premiumCoinEnhancedSpawnProbability : m_premiumCoinBaseSpawnProbability;
    m_currentSpawnEvery = m_enhancedPack ? m_premiumCoinEnhancedSpawnEvery : m_premiumCoinBaseSpawnEvery;
}

void CoinSpawnerManager::pickPremiumCoin() {
    // Raised before the inventory is looked up, so the limit still counts a pickup that cannot be
    // stocked.
    m_premiumCoinValue += 1.0f;
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    if (!inventory) {
        engine::Log::Warning(CoinTexts::kNoInventory);
        return;
    }
    inventory->AddCurrencyStock(CurrencyType::premiumCoin, 1.0f);
}

#include "track/coins/coin_spawner_manager.h"

#include "economy/inventory/tovo_inventory.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "foundation/keys/currency_type.h"
#include "track/coins/coin_texts.h"

void CoinSpawnerManager::Describe(engine::TypeBuilder<CoinSpawnerManager>& type) {
    type.Field("m_premiumCoinValue", &CoinSpawnerManager::m_premiumCoinValue);
}

CoinSpawnerManager* CoinSpawnerManager::Instance() { return engine::SceneService<CoinSpawnerManager>::Current(); }

void CoinSpawnerManager::Start() { engine::SceneService<CoinSpawnerManager>::Register(*this); }

void CoinSpawnerManager::OnDestroy() { engine::SceneService<CoinSpawnerManager>::Unregister(*this); }

void CoinSpawnerManager::pickPremiumCoin() {
    m_premiumCoinValue += 1.0f;
    ZK::Store::TovoInventory* const inventory = ZK::Store::TovoInventory::Instance();
    if (!inventory) {
        engine::Log::Warning(CoinTexts::kNoInventory);
        return;
    }
    inventory->AddCurrencyStock(CurrencyType::premiumCoin, 1.0f);
}

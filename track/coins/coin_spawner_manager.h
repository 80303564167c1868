#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// The scene's coin spawner manager: the premium coins picked up in this run.
class CoinSpawnerManager : public engine::Component {
    ENGINE_COMPONENT(CoinSpawnerManager)
public:
    static void Describe(engine::TypeBuilder<CoinSpawnerManager>& type);

    // The started manager of the current world, null when none.
    static CoinSpawnerManager* Instance();

    void Start() override;
    void OnDestroy() override;

    float premiumCoinValue() const { return m_premiumCoinValue; }
    // One more premium coin picked up: counted for the run and added to the inventory's stock.
    void pickPremiumCoin();

private:
    float m_premiumCoinValue = 0.0f;
};

/*
 * Runs the inventory beside the ad front-end and checks that gaining a coin pack marks "removeads"
 * as bought and switches the native ads off. The inventory reaches the front-end through the
 * IAdsSwitch service, which may be absent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ads_fixture.h"
#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "support/game_inventory.h"

namespace {

using ZK::Store::TovoInventory;

// The game's inventory from its catalogue beside the ad front-end, prices from the local store.
class InventoryAdsSwitchTest : public test::AdsFixture {
protected:
    InventoryAdsSwitchTest() { RegisterEconomyTypes(); }

    TovoInventory& StartInventory() { return *test::StartGameInventory(m_world); }
};

TEST_F(InventoryAdsSwitchTest, BuyingACoinPackSwitchesTheNativeAdsOff) {
    TovoInventory& inventory = StartInventory();
    ASSERT_TRUE(inventory.initializedIAPPrices());
    ASSERT_GT(inventory.FindProductIAP("coinspack2")->price(), 0.0F);
    ASSERT_TRUE(m_layer.adsEnabled());
    std::vector<bool> answers;
    // The local store answers before this returns, so the checks below need no frame step.
    inventory.BuyPackCoinsIAP("coinspack2", [&answers](const bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(inventory.GetCurrencyStock(CurrencyType::virtualCoin), 1500.0F);
    EXPECT_TRUE(inventory.FindProduct("removeads")->IsBought());
    EXPECT_FALSE(m_layer.adsEnabled());
}

TEST_F(InventoryAdsSwitchTest, OnlyTheLiveFrontEndIsTheSwitch) {
    // A second front-end destroys itself and leaves the first in place.
    m_world.CreateGameObject("KxAds")->AddComponent<KxLib::KxAds>();
    m_world.Step();
    // The cast turns m_ads into the same interface pointer that the registry hands out.
    EXPECT_EQ(m_world.services().Find<ZK::Store::IAdsSwitch>(), static_cast<ZK::Store::IAdsSwitch*>(m_ads));
    // Destroy is deferred, so the service is only looked up after the next step.
    m_world.Destroy(&m_ads->gameObject());
    m_world.Step();
    EXPECT_EQ(m_world.services().Find<ZK::Store::IAdsSwitch>(), nullptr);
    // Without a switch a grant still completes.
    TovoInventory& inventory = StartInventory();
    inventory.GivePackCoins(inventory.FindProductIAP("coinspack1"));
    EXPECT_TRUE(inventory.FindProduct("removeads")->IsBought());
    // With no switch registered nobody tells the layer, so it stays on while the product is still
    // granted.
    EXPECT_TRUE(m_layer.adsEnabled());
}

}  // namespace

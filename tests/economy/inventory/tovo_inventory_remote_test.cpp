/*
 * Checks how remote configuration values change prices and pack contents when the inventory
 * starts. The values are set before StartCatalogue, and the case tables call Restart after each
 * round so that the next catalogue is built from the next values. A value that cannot be used
 * leaves the defined number in place, which is why many expectations equal the defaults.
 */
#include <gtest/gtest.h>

#include "economy/inventory/tovo_inventory.h"
#include "inventory_world.h"

namespace {

using TovoInventoryRemoteTest = test::InventoryWorld;

TEST_F(TovoInventoryRemoteTest, AtTheDefaultsNothingChanges) {
    const TovoInventory& inventory = StartCatalogue();
    EXPECT_EQ(inventory.GetCharacterProduct(CharacterType::Verir)->GetPriceOrigi(CurrencyType::virtualCoin), 20000.0F);
    EXPECT_EQ(inventory.FindProductIAP<ZK::Store::TovoPackCoinsProduct>("coinspack2")->quantityCoins(), 1500);
    EXPECT_EQ(inventory.GetUpgradeProduct(PowerUpUpgradeType::JetpackTime)->GetPrice(4, CurrencyType::virtualCoin), 12000.0F);
}

TEST_F(TovoInventoryRemoteTest, PriceKeysOverrideTheFirstDefinitionBeforeTheProductFactor) {
    // 2500 times the product factor of 1.5 gives 3750. 12.5 ends up as the whole number 12, cheap
    // is no number and leaves 7500, and 1e3 reads as 1000.
    SetRemote({{"price_charVerir", "2500"}, {"price_csmBoard", "12.5"}, {"price_boardTron", "cheap"}, {"price_H001", "1e3"}});
    const TovoInventory& inventory = StartCatalogue();
    EXPECT_EQ(inventory.GetCharacterProduct(CharacterType::Verir)->GetPrice(CurrencyType::virtualCoin), 3750.0F);
    EXPECT_EQ(inventory.GetConsumableProduct(ConsumableType::Board)->GetPriceOrigi(CurrencyType::virtualCoin), 12.0F);
    EXPECT_EQ(inventory.GetBoardProduct(BoardType::Tron)->GetPriceOrigi(CurrencyType::virtualCoin), 7500.0F);
    EXPECT_EQ(inventory.GetCharacterCustomizationPartById("H001")->GetPriceOrigi(CurrencyType::virtualCoin), 1000.0F);
    // The key replaces the virtualCoin price only; the hatCoin price of the same part stays at 1.
    EXPECT_EQ(inventory.GetCharacterCustomizationPartById("H001")->GetPriceOrigi(CurrencyType::hatCoin), 1.0F);
}

TEST_F(TovoInventoryRemoteTest, PricesReadAsGeneralDecimalNumbersThatFitAFloat) {
    // Exponents and surrounding spaces are accepted. 1e40 is beyond the largest float, about
    // 3.4e38, and inf, an exponent without digits and hexadecimal are refused, so those cases keep
    // the defined 20000.
    const struct {
        const char* text;
        float price;
    } cases[] = {{"1e3", 1000.0F}, {"2.5E2", 250.0F}, {" 1500 ", 1500.0F}, {"1e40", 20000.0F},
                 {"inf", 20000.0F}, {"1e", 20000.0F},  {"0x10", 20000.0F}};
    for (const auto& c : cases) {
        SetRemote({{"price_charVerir", c.text}});
        const TovoInventory& inventory = StartCatalogue();
        EXPECT_EQ(inventory.GetCharacterProduct(CharacterType::Verir)->GetPriceOrigi(CurrencyType::virtualCoin), c.price)
            << c.text;
        Restart();
    }
}

TEST_F(TovoInventoryRemoteTest, UpgradePricesNeedExactlyFiveNumbers) {
    // Four numbers, six numbers or one unreadable entry refuse the whole list; the readable
    // entries are not applied on their own.
    const struct {
        const char* text;
        float lastLevel;
    } cases[] = {{"100;200;400;800;1600", 1600.0F}, {"100;200;400;800", 8000.0F},
                 {"100;200;x;800;1600", 8000.0F},  {"100;200;400;800;1600;3200", 8000.0F},
                 {"", 8000.0F}};
    for (const auto& c : cases) {
        SetRemote({{"price_upgrBootsTime", c.text}});
        const TovoInventory& inventory = StartCatalogue();
        const auto* const upgrade = inventory.GetUpgradeProduct(PowerUpUpgradeType::BootsTime);
        // GetPriceOrigi shows the first number, 100 from the key or 500 as defined, without the
        // product factor. GetPrice(4) is the fifth level with it: 1600 x 1.5 = 2400, or 8000 x 1.5
        // = 12000.
        EXPECT_EQ(upgrade->GetPriceOrigi(CurrencyType::virtualCoin), c.lastLevel == 1600.0F ? 100.0F : 500.0F) << c.text;
        EXPECT_EQ(upgrade->GetPrice(4, CurrencyType::virtualCoin), c.lastLevel * 1.5F) << c.text;
        Restart();
    }
}

TEST_F(TovoInventoryRemoteTest, PackCountsTakeTheirKeysAndTheGlobalFactor) {
    // A count of 200 shows as 200 x 1.5 = 300 at factor 1. Factor 2 gives three times that, 900,
    // not twice; likewise 1500 becomes 4500. The last row shows that an unreadable factor and
    // count act as if neither were set.
    const struct {
        const char* factor;
        const char* count;
        int shown;
        float starterShown;
    } cases[] = {{"1", "", 1500, 7500.0F},
                 {"2", "", 4500, 22500.0F},
                 {"1", "200", 300, 300.0F},
                 {"2", "200", 900, 900.0F},
                 {"two", "x", 1500, 7500.0F}};
    for (const auto& c : cases) {
        SetRemote({{"coin_pack_quantity_multiplier", c.factor}, {"coin_pack_quantity_coinspack2", c.count},
                   {"starter_pack_coin_quantity_starterpack1", c.count}});
        const TovoInventory& inventory = StartCatalogue();
        EXPECT_EQ(inventory.FindProductIAP<ZK::Store::TovoPackCoinsProduct>("coinspack2")->quantityCoins(), c.shown)
            << c.factor << " " << c.count;
        const auto* const starter = inventory.FindProductIAP<ZK::Store::TovoStarterPackProduct>("starterpack1");
        EXPECT_EQ(starter->GetCurrency(CurrencyType::virtualCoin)->value(), c.starterShown)
            << c.factor << " " << c.count;
        Restart();
    }
}

TEST_F(TovoInventoryRemoteTest, AStarterPackWithoutCoinsIsLeftAlone) {
    SetRemote({{"coin_pack_quantity_multiplier", "2"}, {"starter_pack_coin_quantity_gems", "500"}});
    TovoInventory& inventory = CreateInventory();
    ZK::Store::ProductDefinition pack;
    pack.id = "gems";
    // The pack holds premium coins only. Their 10 become 15 through the factor of 1.5, untouched
    // by the global factor of 2, and the 500 coins of the key do not add a virtualCoin entry.
    pack.m_currencies = {{CurrencyType::premiumCoin, 10.0F}};
    SetField(inventory, "m_starterPacksIAP", Definitions{pack});
    world->Step();
    const auto* const starter = inventory.FindProductIAP<ZK::Store::TovoStarterPackProduct>("gems");
    EXPECT_EQ(starter->GetCurrency(CurrencyType::premiumCoin)->value(), 15.0F);
    EXPECT_EQ(starter->GetCurrency(CurrencyType::virtualCoin), nullptr);
}

}  // namespace

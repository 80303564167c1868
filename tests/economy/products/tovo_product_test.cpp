/*
 * Checks how products turn defined prices into asked prices and how their stock moves. A price is
 * the defined number times a remote factor, 1.5 by default, rounded half to even, with -1 standing
 * for no price in that currency. Upgrades reuse the price list as a list of levels, with the stock
 * as the current level. Consumables add events on the global Messenger, sent when stock is really
 * taken.
 */
#include "economy/products/tovo_product.h"

#include <gtest/gtest.h>

#include "economy/products/remote_factor.h"
#include "economy/products/tovo_consumable_product.h"
#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "economy/products/tovo_upgrade_product.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "support/remote_values_fixture.h"

namespace {

using ZK::Store::ProductDefinition;
using ZK::Store::TovoPriceDefinition;
using ZK::Store::TovoProduct;

// Builds a minimal definition and leaves the multiplier name at its default, so prices are scaled
// unless a test clears it. The default maximum stock of 1 matters to tests that give stock.
ProductDefinition Priced(std::vector<TovoPriceDefinition> prices, const float stock = 0.0F, const int maxStock = 1) {
    ProductDefinition definition;
    definition.id = "item";
    definition.stock = stock;
    definition.m_maxStock = maxStock;
    definition.m_priceDefinitions = std::move(prices);
    return definition;
}

using ProductPriceTest = test::RemoteValuesFixture;

// Ties go to the even side in both directions: 2.5 drops to 2, 3.5 rises to 4 and -2.5 becomes -2.
// Values that are no tie, like 14.4 and 14.6, go to the nearest whole number.
TEST(RoundHalfEven, RoundsTiesToTheEvenNeighbour) {
    const struct {
        float value;
        float rounded;
    } cases[] = {{2.5F, 2.0F}, {3.5F, 4.0F}, {49.5F, 50.0F}, {52.5F, 52.0F}, {14.4F, 14.0F}, {14.6F, 15.0F}, {-2.5F, -2.0F}};
    for (const auto& c : cases) EXPECT_EQ(ZK::Store::RoundHalfEven(c.value), c.rounded) << c.value;
}

// 35 gives 52.5 and drops to 52, while 33 gives 49.5 and rises to 50, so rounding ties always
// upwards would fail here. GetPriceOrigi answers the defined number without factor or rounding.
TEST_F(ProductPriceTest, DefinedPriceTimesTheDefaultFactorIsRoundedHalfToEven) {
    const struct {
        float defined;
        float price;
    } cases[] = {{35.0F, 52.0F}, {33.0F, 50.0F}, {10.0F, 15.0F}, {300.0F, 450.0F}, {1.0F, 2.0F}, {3.0F, 4.0F}, {0.0F, 0.0F}};
    for (const auto& c : cases) {
        const TovoProduct product(Priced({{CurrencyType::virtualCoin, c.defined}}));
        EXPECT_EQ(product.GetPrice(CurrencyType::virtualCoin), c.price) << c.defined;
        EXPECT_EQ(product.GetPriceOrigi(CurrencyType::virtualCoin), c.defined) << c.defined;
    }
}

// The second virtualCoin entry of 999 is ignored in favour of the first, 100, which reads as 150.
// The -1 for a missing currency must bypass the factor; scaled, it would become -1.5 and round to
// -2.
TEST_F(ProductPriceTest, TheFirstDefinitionOfTheCurrencyCountsAndAMissingOnePricesAtMinusOne) {
    const TovoProduct product(Priced({{CurrencyType::premiumCoin, 10.0F}, {CurrencyType::virtualCoin, 100.0F},
                                      {CurrencyType::virtualCoin, 999.0F}}));
    EXPECT_EQ(product.GetPrice(CurrencyType::virtualCoin), 150.0F);
    EXPECT_EQ(product.GetPrice(CurrencyType::premiumCoin), 15.0F);
    EXPECT_EQ(product.GetPrice(CurrencyType::hatCoin), -1.0F);
    EXPECT_EQ(product.GetPriceOrigi(CurrencyType::hatCoin), -1.0F);
}

TEST_F(ProductPriceTest, TheRemoteFactorIsReadAtEveryCallAndAnEmptyNameScalesNothing) {
    ProductDefinition definition = Priced({{CurrencyType::virtualCoin, 35.0F}});
    const TovoProduct scaled(definition);
    // The definition is changed after the first product was built from it. That product still
    // prices from 35, as its 70 at factor 2 shows, because it holds its own copy.
    definition.m_MultiplierVarName.clear();
    definition.m_priceDefinitions[0].m_price = 35.5F;
    const TovoProduct unscaled(definition);

    SetRemote({{"product_price_multiplier", "2"}});
    EXPECT_EQ(scaled.GetPrice(CurrencyType::virtualCoin), 70.0F);
    SetRemote({{"product_price_multiplier", "0.5"}});
    EXPECT_EQ(scaled.GetPrice(CurrencyType::virtualCoin), 18.0F);  // 17.5 to even
    // Without a multiplier name the remote factor is ignored, but rounding still applies: 35.5
    // becomes 36.
    EXPECT_EQ(unscaled.GetPrice(CurrencyType::virtualCoin), 36.0F);
}

// Without a currency the first definition is changed whatever its currency, here premiumCoin. With
// no definitions at all the call changes nothing and the price stays -1.
TEST_F(ProductPriceTest, SetPriceChangesEveryDefinitionOfTheCurrencyOrTheFirstOne) {
    TovoProduct product(Priced({{CurrencyType::premiumCoin, 10.0F}, {CurrencyType::virtualCoin, 100.0F}}));
    product.SetPrice(200.0F, CurrencyType::virtualCoin);
    EXPECT_EQ(product.GetPriceOrigi(CurrencyType::virtualCoin), 200.0F);
    product.SetPrice(20.0F);
    EXPECT_EQ(product.GetPriceOrigi(CurrencyType::premiumCoin), 20.0F);
    TovoProduct none(Priced({}));
    none.SetPrice(5.0F);
    EXPECT_EQ(none.GetPriceOrigi(CurrencyType::virtualCoin), -1.0F);
}

// The sum is clamped at both ends: 2 - 5 stops at 0, and 0 + 3 stops at a maximum of 1. The last
// case gives nothing, yet a stock of 4 above its maximum of 3 is still pulled down to 3.
TEST(TovoProduct, GiveKeepsTheStockWithinZeroAndTheMaxStock) {
    const struct {
        float stock;
        int maxStock;
        float give;
        float expected;
    } cases[] = {{2.0F, 5, -5.0F, 0.0F}, {0.0F, 1, 3.0F, 1.0F}, {1.0F, 10, 3.0F, 4.0F}, {4.0F, 3, 0.0F, 3.0F}};
    for (const auto& c : cases) {
        TovoProduct product(Priced({}, c.stock, c.maxStock));
        product.Give(c.give);
        EXPECT_EQ(product.stock(), c.expected) << c.stock << " + " << c.give;
    }
}

// The stock without its fraction is the index into the price list, so 2.9 means level 2 and 400
// times 1.5 is 600. For pricing the index is clamped to the list: 7 uses the last entry, 2400, and
// -1 the first, 150. currentLevel still reports the unclamped 7 and -1.
TEST_F(ProductPriceTest, UpgradesPriceTheNextLevelWithinTheDefinedLevels) {
    // The position counts across currencies: level 3 is sold in premiumCoin, so asking for its
    // virtualCoin price gives -1. All five entries count towards maxLevel.
    ProductDefinition definition = Priced({{CurrencyType::virtualCoin, 100.0F},
                                           {CurrencyType::virtualCoin, 200.0F},
                                           {CurrencyType::virtualCoin, 400.0F},
                                           {CurrencyType::premiumCoin, 8.0F},
                                           {CurrencyType::virtualCoin, 1600.0F}});
    const struct {
        float stock;
        CurrencyType currency;
        float price;
        int level;
    } cases[] = {{0.0F, CurrencyType::virtualCoin, 150.0F, 0}, {2.9F, CurrencyType::virtualCoin, 600.0F, 2},
                 {3.0F, CurrencyType::virtualCoin, -1.0F, 3},  {3.0F, CurrencyType::premiumCoin, 12.0F, 3},
                 {7.0F, CurrencyType::virtualCoin, 2400.0F, 7}, {-1.0F, CurrencyType::virtualCoin, 150.0F, -1}};
    for (const auto& c : cases) {
        definition.stock = c.stock;
        const ZK::Store::TovoUpgradeProduct upgrade(definition);
        EXPECT_EQ(upgrade.maxLevel(), 5);
        EXPECT_EQ(upgrade.currentLevel(), c.level) << c.stock;
        EXPECT_EQ(upgrade.GetPrice(c.currency), c.price) << c.stock;
    }
}

// Level 9 is clamped to level 1, whose 300 reads as 450. The call for level 0 names another
// currency than that level has, so its 100 stays and reads as 150.
TEST_F(ProductPriceTest, UpgradeSetPriceOnlyChangesALevelDefinedInThatCurrency) {
    ZK::Store::TovoUpgradeProduct upgrade(
        Priced({{CurrencyType::virtualCoin, 100.0F}, {CurrencyType::premiumCoin, 5.0F}}));
    upgrade.SetPrice(9, 300.0F, CurrencyType::premiumCoin);  // clamped to the last level
    upgrade.SetPrice(0, 40.0F, CurrencyType::premiumCoin);   // level 0 is in coins: unchanged
    EXPECT_EQ(upgrade.GetPrice(1, CurrencyType::premiumCoin), 450.0F);
    EXPECT_EQ(upgrade.GetPrice(0, CurrencyType::virtualCoin), 150.0F);
    // Without levels there is no index to clamp to, so setting does nothing and the price is -1.
    ZK::Store::TovoUpgradeProduct empty(Priced({}));
    empty.SetPrice(0, 1.0F, CurrencyType::virtualCoin);
    EXPECT_EQ(empty.GetPrice(0, CurrencyType::virtualCoin), -1.0F);
}

// The number of prices is the limit, not the maximum stock of 99: 1 + 5 is cut to 2.
TEST(TovoUpgradeProduct, GiveCapsAtTheNumberOfLevels) {
    ZK::Store::TovoUpgradeProduct upgrade(Priced({{CurrencyType::virtualCoin, 1.0F}, {CurrencyType::virtualCoin, 2.0F}}, 1.0F, 99));
    upgrade.Give(5.0F);
    EXPECT_EQ(upgrade.stock(), 2.0F);
}

// Both products start with a stock of 1; the type is set between the two constructions, so it
// counts for the multiplayer one alone. The exact event list also shows that each kind sends its
// own event and the multiplayer product does not send the ordinary one as well.
TEST(TovoConsumableProduct, ConsumeTakesTheStockAndReportsItOnlyWhenCovered) {
    ProductDefinition definition = Priced({}, 1.0F, 10);
    ZK::Store::TovoConsumableProduct consumable(definition);
    definition.m_type = static_cast<int>(MultiplayerConsumableType::Bubble);
    ZK::Store::TovoMultiplayerConsumableProduct pickup(definition);
    std::vector<std::string> events;
    // The callbacks are kept in variables because the same objects are passed again when the
    // listeners are removed.
    const auto used = Callback<ZK::Store::TovoConsumableProduct*>::Bind(
        &events, [&events](ZK::Store::TovoConsumableProduct* const& p) { events.push_back("used " + p->id()); });
    const auto raceUsed = Callback<MultiplayerConsumableType>::Bind(&events, [&events](const MultiplayerConsumableType& t) {
        events.push_back("race used " + std::to_string(static_cast<int>(t)));
    });
    Messenger::AddListener(TovoEvent::InventoryEvents::ConsumableUsed, used);
    Messenger::AddListener(TovoEvent::InventoryEvents::MultiplayerConsumableUsed, raceUsed);

    // Asking for 2 with a stock of 1 is refused outright: no event is sent and no partial amount
    // is taken, so the later calls for 1 still succeed.
    EXPECT_FALSE(consumable.Consume(2));
    EXPECT_FALSE(pickup.Consume(2));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(consumable.Consume(1));
    EXPECT_TRUE(pickup.Consume(1));
    EXPECT_EQ(consumable.stock(), 0.0F);
    EXPECT_EQ(pickup.stock(), 0.0F);
    EXPECT_EQ(events, (std::vector<std::string>{"used item", "race used 2"}));

    // The handlers write to a vector local to this test, so they must be gone from the Messenger
    // before it is destroyed.
    Messenger::RemoveListener(TovoEvent::InventoryEvents::ConsumableUsed, used);
    Messenger::RemoveListener(TovoEvent::InventoryEvents::MultiplayerConsumableUsed, raceUsed);
}

}  // namespace

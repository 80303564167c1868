/*
 * Checks the quantities that bundle products report and the saved form of a subscription. The
 * products are built from one shared definition and read under a remote multiplier, 1.5 unless a
 * test sets another; the multiplier is applied on reading, so a product already built follows a
 * remote change. The subscription tests then write the extra data as JSON text, read it back and
 * feed it damaged input.
 */
#include <gtest/gtest.h>

#include "economy/products/tovo_pack_coins_product.h"
#include "economy/products/tovo_premium_product.h"
#include "economy/products/tovo_starter_pack_product.h"
#include "economy/products/tovo_subscription_product.h"
#include "support/remote_values_fixture.h"

namespace {

using ZK::Store::ProductDefinition;
using ZK::Store::TovoSubscriptionProduct;

// The numbers are picked to hit ties and duplicates: 35 times 1.5 is 52.5, 2.5 is a tie without
// any scaling, and hatCoin appears twice so that a lookup has to choose. m_quantityCoins is
// separate from the currency entries and is read by the coin pack.
ProductDefinition Bundle() {
    ProductDefinition definition;
    definition.id = "bundle";
    definition.m_currencies = {{CurrencyType::virtualCoin, 100.0F},
                               {CurrencyType::premiumCoin, 35.0F},
                               {CurrencyType::hatCoin, 3.0F},
                               {CurrencyType::hatCoin, 9.0F}};
    definition.m_products = {{"csmBoard", 2.5F}, {"csmStartBoost", 3.0F}};
    definition.m_quantityCoins = 1000;
    return definition;
}

using PackValuesTest = test::RemoteValuesFixture;

// Coins and premium coins are scaled and rounded: 100 gives 150, and 35 gives 52.5, which goes to
// the even 52. Other entries skip the multiplier but not the rounding, so csmBoard 2.5 reads as 2.
// Unknown entries answer null.
TEST_F(PackValuesTest, StarterPacksScaleOnlyCoinsAndPremiumCoins) {
    const ZK::Store::TovoStarterPackProduct pack(Bundle());
    EXPECT_EQ(pack.GetCurrency(CurrencyType::virtualCoin)->value(), 150.0F);
    EXPECT_EQ(pack.GetCurrency(CurrencyType::premiumCoin)->value(), 52.0F);
    EXPECT_EQ(pack.GetCurrency(CurrencyType::hatCoin)->value(), 3.0F);  // the first hatCoin entry
    EXPECT_EQ(pack.GetProduct("csmBoard")->value(), 2.0F);
    EXPECT_EQ(pack.GetProduct("csmStartBoost")->value(), 3.0F);
    EXPECT_EQ(pack.GetCurrency(CurrencyType::pantCoin), nullptr);
    EXPECT_EQ(pack.GetProduct("missing"), nullptr);
    // The same pack object now answers 300 coins, while the unscaled entries stay as they were.
    SetRemote({{"iaps_products_multiplier", "3"}});
    EXPECT_EQ(pack.GetCurrency(CurrencyType::hatCoin)->value(), 3.0F);
    EXPECT_EQ(pack.GetProduct("csmStartBoost")->value(), 3.0F);
    EXPECT_EQ(pack.GetCurrency(CurrencyType::virtualCoin)->value(), 300.0F);
}

// Here the multiplier also reaches hat coins and products. Scaling comes before rounding: csmBoard
// goes from 2.5 to 3.75 to 4, whereas rounding first would give 2 and then 3.
TEST_F(PackValuesTest, PremiumBundlesScaleEveryEntry) {
    const ZK::Store::TovoPremiumProduct bundle(Bundle());
    EXPECT_EQ(bundle.GetCurrency(CurrencyType::virtualCoin)->value(), 150.0F);
    EXPECT_EQ(bundle.GetCurrency(CurrencyType::hatCoin)->value(), 4.0F);  // 4.5 to even
    EXPECT_EQ(bundle.GetProduct("csmBoard")->value(), 4.0F);              // 3.75
    EXPECT_EQ(bundle.GetProduct("csmStartBoost")->value(), 4.0F);         // 4.5 to even
}

// The setter takes the unscaled number and the getter scales it, so 35 reads as 52 and comes back
// as 35 once the multiplier is 1. Writing a read value back would scale it twice: 52 would then
// read as 78.
TEST_F(PackValuesTest, CoinPackQuantitiesReadScaledAndAreSetRaw) {
    ZK::Store::TovoPackCoinsProduct pack(Bundle());
    EXPECT_EQ(pack.quantityCoins(), 1500);
    pack.SetQuantityCoins(35);
    EXPECT_EQ(pack.quantityCoins(), 52);
    SetRemote({{"iaps_products_multiplier", "1"}});
    EXPECT_EQ(pack.quantityCoins(), 35);
}

// The comparison is by exact text, so member order and number form, such as 0.0 for the stock, are
// part of the expected format. The extra data follows the common product entries in the map.
TEST(TovoSubscriptionProduct, ExtraDataIsOneJsonObjectWithItsMembersInOrder) {
    TovoSubscriptionProduct subscription(Bundle());
    subscription.extraData() = {{{"coinsMultiplier", 0.0F, -1}}, true, 637000000000000000};
    const KxLib::Store::EntryMap map = subscription.Serialize();
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Stock", "Equipped", "activationtime", "extradata"}));
    EXPECT_EQ(*map.Find("extradata"),
              R"({"lastProductIapState":[{"id":"coinsMultiplier","stock":0.0,"activationTime":-1}],)"
              R"("isGivePrice":true,"lastGiveTicks":637000000000000000})");

    // A fresh product from the same definition must end up with equal extra data, which proves
    // that nothing is lost on the way through the text.
    TovoSubscriptionProduct restored(Bundle());
    ASSERT_TRUE(restored.Deserialize(&map).value());
    EXPECT_EQ(restored.extraData(), subscription.extraData());
}

// Missing or empty extra data is no error: the record keeps its 42 while the other entries are
// still read, as the stock of 1 shows.
TEST(TovoSubscriptionProduct, AnEmptyOrAbsentExtraDataKeepsTheRecordAndAnUnreadableOneIsAFormatError) {
    TovoSubscriptionProduct subscription(Bundle());
    subscription.extraData().lastGiveTicks = 42;
    const KxLib::Store::EntryMap empty{{"Stock", "1"}, {"extradata", ""}};
    EXPECT_TRUE(subscription.Deserialize(&empty).value());
    EXPECT_EQ(subscription.extraData().lastGiveTicks, 42);
    EXPECT_EQ(subscription.stock(), 1.0F);
    const KxLib::Store::EntryMap absent{{"Stock", "0"}};
    EXPECT_TRUE(subscription.Deserialize(&absent).value());
    EXPECT_EQ(subscription.extraData().lastGiveTicks, 42);
    // A null map gives a successful result holding false, which is different from a format error.
    EXPECT_FALSE(subscription.Deserialize(nullptr).value());

    // Besides wrong types, two numbers are out of range: 1e300 does not fit a float, and
    // 18446744073709551615 is above the largest signed 64-bit value. The 42 must survive each
    // failure, so a refused text may not leave a half-read record.
    for (const char* const text : {"not json", "[1]", R"({"isGivePrice": 3})", R"({"lastProductIapState": [{"id": 1}]})",
                            R"({"lastProductIapState": [{"stock": 1e300}]})", R"({"lastGiveTicks": 18446744073709551615})"}) {
        const KxLib::Store::EntryMap bad{{"extradata", text}};
        EXPECT_TRUE(subscription.Deserialize(&bad).IsFormatError()) << text;
        EXPECT_EQ(subscription.extraData().lastGiveTicks, 42) << text;
    }
}

}  // namespace

/*
 * Tests products bought through an app store: how stock and activation time together decide
 * permanence and availability, how store ids mark a product as purchasable, and how the activation
 * time joins the entries that a plain product saves. Several tests share a helper that sets the
 * activation time after construction, since the constructor leaves it at 0. Reading takes the
 * activation time before the other entries, which decides what has already changed when a later
 * entry fails.
 */
#include "economy/store/iap_product.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "stock_change_recorder.h"

namespace {

using KxLib::IAP::IAPIdProvider;
using KxLib::IAP::IAPProduct;
using KxLib::IAP::IAPType;
using KxLib::Store::EntryMap;

std::unique_ptr<IAPProduct> MakeProduct(const float stock, const std::int64_t activationTime) {
    auto product = std::make_unique<IAPProduct>("removeads", "Remove ads", "", stock, IAPType::NonConsumable,
                                                IAPIdProvider{.googlePlay = "com.x.removeads"});
    product->SetActivationTime(activationTime);
    return product;
}

// Permanent means an activation time of exactly 0, whatever the stock. Available needs stock above
// 0 and a time that is not negative: stock 5 with time -1 is neither, while stock 1 with a large
// positive time is available but not permanent.
TEST(IAPProduct, PermanenceAndAvailabilityFollowStockAndActivationTime) {
    const struct {
        float stock;
        std::int64_t activationTime;
        bool permanent;
        bool available;
    } cases[] = {
        {1.0F, 0, true, true},
        {1.0F, -1, false, false},
        {5.0F, -1, false, false},
        {0.0F, 0, true, false},
        {0.0F, 638000000000000000, false, false},
        {1.0F, 638000000000000000, false, true},
        {-1.0F, 0, true, false},
    };
    for (const auto& [stock, activationTime, permanent, available] : cases) {
        const auto product = MakeProduct(stock, activationTime);
        EXPECT_EQ(product->isPermanent(), permanent) << stock << ", " << activationTime;
        EXPECT_EQ(product->isAvailable(), available) << stock << ", " << activationTime;
    }
}

TEST(IAPProduct, ConstructionKeepsThePurchaseTypeAndStoreIdsAndIsPermanent) {
    test::StockChangeRecorder recorder;
    const IAPProduct product("vip", "VIP", "Weekly", 0.0F, IAPType::Subscription, {.itunes = "vip.week"});
    // The stock assignment during construction is the one broadcast; setting the purchase type and
    // store ids adds none.
    EXPECT_EQ(recorder.changes().size(), 1U);
    EXPECT_EQ(product.iapType(), IAPType::Subscription);
    EXPECT_EQ(product.iapIdProvider().itunes, "vip.week");
    EXPECT_EQ(product.activationTime(), 0);
    EXPECT_TRUE(product.isPermanent());
    EXPECT_FALSE(product.isSubscribed());
}

TEST(IAPProduct, OnlySubscriptionsCanBeSubscribed) {
    IAPProduct subscription("vip", "", "", 0.0F, IAPType::Subscription, {});
    IAPProduct pack("pack", "", "", 0.0F, IAPType::Consumable, {});
    subscription.SetSubscribed(true);
    // Setting the flag on a consumable is allowed but has no visible effect, as isSubscribed still
    // reads false afterwards.
    pack.SetSubscribed(true);
    EXPECT_TRUE(subscription.isSubscribed());
    EXPECT_FALSE(pack.isSubscribed());
}

TEST(IAPProduct, IsIAPWhenAnyStoreIdIsSet) {
    const struct {
        IAPIdProvider ids;
        bool iap;
    } cases[] = {
        {{}, false},
        {{.googlePlay = "a"}, true},
        {{.itunes = "b"}, true},
        {{.amazon = "c"}, true},
        {{.samsung = "d"}, true},
        {{.windowsStore = "e"}, true},
    };
    for (const auto& [ids, iap] : cases) {
        EXPECT_EQ(IAPProduct("p", "", "", 0.0F, IAPType::Consumable, ids).IsIAP(), iap);
    }
}

TEST(IAPProduct, AllListsTheFiveStoreIdsInOrder) {
    const IAPIdProvider ids{.googlePlay = "g", .itunes = "i", .amazon = "a", .samsung = "s", .windowsStore = "w"};
    EXPECT_EQ(ids.all(), (std::array<std::string, 5>{"g", "i", "a", "s", "w"}));
}

TEST(IAPProduct, SerializesActivationTimeAfterTheProductEntries) {
    EXPECT_EQ(MakeProduct(1.0F, 0)->Serialize(),
              (EntryMap{{"Stock", "1"}, {"Equipped", "False"}, {"activationtime", "0"}}));
    EXPECT_EQ(*MakeProduct(0.0F, -1)->Serialize().Find("activationtime"), "-1");
    EXPECT_EQ(*MakeProduct(1.0F, 638412345678901234)->Serialize().Find("activationtime"), "638412345678901234");
}

TEST(IAPProduct, RoundTripsItsEntries) {
    const auto source = MakeProduct(1.0F, 638412345678901234);
    source->SetEquipped(true);
    // The copy starts with a different value for each of the three entries (stock 0, time 0, not
    // equipped), so an entry that the reader skipped would show up as a difference.
    const auto copy = MakeProduct(0.0F, 0);
    const EntryMap map = source->Serialize();
    EXPECT_TRUE(copy->Deserialize(&map));
    EXPECT_EQ(copy->Serialize(), map);
}

// The time is read first wherever its key stands in the map. In the first row Stock fails after
// time -1 was already stored; in the second, time 5 and stock 2 are both kept before Equipped
// fails. In the last two the time itself fails, so nothing changes, not even through the valid
// stock 2 of the third row.
TEST(IAPProduct, ReadsActivationTimeFirstAndKeepsItWhenALaterEntryFails) {
    const struct {
        EntryMap map;
        std::int64_t activationTime;
        float stock;
    } cases[] = {
        {{{"Stock", "x"}, {"activationtime", "-1"}}, -1, 1.0F},
        {{{"activationtime", "5"}, {"Stock", "2"}, {"Equipped", "no"}}, 5, 2.0F},
        {{{"activationtime", "1.5"}, {"Stock", "2"}}, 0, 1.0F},
        {{{"activationtime", "9223372036854775808"}}, 0, 1.0F},
    };
    for (const auto& [map, activationTime, stock] : cases) {
        const auto product = MakeProduct(1.0F, 0);
        const auto result = product->Deserialize(&map);
        EXPECT_TRUE(result.IsFormatError());
        EXPECT_EQ(product->activationTime(), activationTime);
        EXPECT_EQ(product->stock(), stock);
        EXPECT_FALSE(product->equipped());
    }
}

TEST(IAPProduct, DeserializeOfAMissingMapIsFalse) {
    const auto product = MakeProduct(1.0F, 7);
    EXPECT_FALSE(product->Deserialize(nullptr));
    EXPECT_EQ(product->activationTime(), 7);
}

}  // namespace

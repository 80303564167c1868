/*
 * Covers a product's stock, identity and saved form. Stock assignments broadcast an event,
 * including those made by the constructor and by reading saved entries, and a recorder captures
 * what a listener sees at that moment. Identity rests on the id alone. Saving covers the stock and
 * the equipped flag, and reading them back goes field by field, so a failure can leave the product
 * partly updated.
 */
#include "economy/store/product.h"

#include <gtest/gtest.h>

#include <functional>

#include "economy/store/currency.h"
#include "economy/store/iap_product.h"
#include "stock_change_recorder.h"

namespace {

using KxLib::Store::EntryMap;
using KxLib::Store::Product;

// Turns the question whether two types can be compared into a compile-time truth value. Writing ==
// between a product and a currency directly would stop the build instead of giving a result to
// test.
template <class A, class B>
concept ComparableWith = requires(const A& a, const B& b) { a == b; };

// Listeners run while the constructor is still at work, so a handler must not count on the name
// being filled in when a new product reports its stock.
TEST(Product, ConstructionBroadcastsTheStockOnceBeforeTheNameIsSet) {
    test::StockChangeRecorder recorder;
    const Product product("hat", "Hat", "A red hat", 1.0F);
    ASSERT_EQ(recorder.changes().size(), 1U);
    EXPECT_EQ(recorder.changes()[0].product, &product);
    EXPECT_EQ(recorder.changes()[0].stock, 1.0F);
    EXPECT_EQ(recorder.changes()[0].name, "") << "the name comes after the stock";
    EXPECT_EQ(product.name(), "Hat");
    EXPECT_EQ(product.description(), "A red hat");
    EXPECT_FALSE(product.equipped());
}

// The new stock is not compared with the old one, so setting 2 on 2 still broadcasts. From there
// Take(5) gives -3 and Give(1) gives -2; the refusal of too large a quantity belongs to the
// inventory's Take, not to the product's.
TEST(Product, EveryStockAssignmentBroadcastsAlsoAnUnchangedOne) {
    Product product("hat", "Hat", "", 2.0F);
    test::StockChangeRecorder recorder;
    product.SetStock(2.0F);
    product.Take(5.0F);
    product.Give(1.0F);
    ASSERT_EQ(recorder.changes().size(), 3U);
    EXPECT_EQ(recorder.changes()[0].stock, 2.0F);
    EXPECT_EQ(recorder.changes()[1].stock, -3.0F) << "Take has no lower bound";
    EXPECT_EQ(recorder.changes()[2].stock, -2.0F);
    product.SetEquipped(true);
    product.SetName("Cap");
    EXPECT_EQ(recorder.changes().size(), 3U) << "only the stock raises the event";
}

TEST(Product, IsBoughtOnlyWithStockAboveZero) {
    Product product("hat", "", "", 0.0F);
    EXPECT_FALSE(product.IsBought());
    product.SetStock(-1.0F);
    EXPECT_FALSE(product.IsBought());
    product.SetStock(0.5F);
    EXPECT_TRUE(product.IsBought());
}

// Equal ids make products equal even when name, stock or class differ. Equal products must also
// share a hash, or hashed containers would fail to find them.
TEST(Product, EqualityAndHashFollowTheIdAcrossProductClasses) {
    const Product first("board", "One", "", 1.0F);
    const Product second("board", "Two", "", 0.0F);
    const KxLib::IAP::IAPProduct iap("board", "", "", 0.0F, KxLib::IAP::IAPType::NonConsumable, {});
    const Product other("Board", "", "", 1.0F);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.GetHashCode(), second.GetHashCode());
    EXPECT_EQ(std::hash<Product>{}(first), std::hash<Product>{}(second));
    EXPECT_EQ(static_cast<const Product&>(iap), first);
    EXPECT_NE(first, other) << "ids compare by exact text";
    EXPECT_FALSE((ComparableWith<Product, KxLib::Store::Currency>)) << "a product never equals a currency";
}

TEST(Product, SerializesStockThenEquippedAndReadsThemBack) {
    Product source("hat", "Hat", "Red", 3.0F);
    source.SetEquipped(true);
    const EntryMap map = source.Serialize();
    EXPECT_EQ(map, (EntryMap{{"Stock", "3"}, {"Equipped", "True"}}));

    Product copy("hat", "Other", "Blue", 0.0F);
    EXPECT_TRUE(copy.Deserialize(&map));
    EXPECT_EQ(copy.stock(), 3.0F);
    EXPECT_TRUE(copy.equipped());
    EXPECT_EQ(copy.name(), "Other") << "names are not persisted";
    EXPECT_EQ(copy.description(), "Blue");
}

// A false result without a format error marks a missing map, so callers can tell it from a value
// that did not parse. An empty map succeeds and broadcasts nothing, because the stock is assigned
// only when its key is present.
TEST(Product, DeserializeOfAMissingMapIsFalseAndOfAnEmptyMapChangesNothing) {
    Product product("hat", "", "", 2.0F);
    product.SetEquipped(true);
    test::StockChangeRecorder recorder;
    const auto missing = product.Deserialize(nullptr);
    EXPECT_FALSE(missing);
    EXPECT_FALSE(missing.IsFormatError());
    const EntryMap empty;
    EXPECT_TRUE(product.Deserialize(&empty));
    const EntryMap unrelated{{"Color", "red"}, {"stock", "9"}};
    EXPECT_TRUE(product.Deserialize(&unrelated)) << "other keys are ignored, keys are case-sensitive";
    EXPECT_EQ(product.stock(), 2.0F);
    EXPECT_TRUE(product.equipped());
    EXPECT_TRUE(recorder.changes().empty());
}

TEST(Product, DeserializeBroadcastsTheReadStockAndAcceptsLooseTruthValues) {
    Product product("hat", "", "", 0.0F);
    test::StockChangeRecorder recorder;
    const EntryMap map{{"Equipped", "  tRUE "}, {"Stock", "4"}};
    EXPECT_TRUE(product.Deserialize(&map));
    EXPECT_TRUE(product.equipped());
    ASSERT_EQ(recorder.changes().size(), 1U);
    EXPECT_EQ(recorder.changes()[0].stock, 4.0F);
}

// The product starts unequipped with stock 1. Stock "many" fails at once, so the valid Equipped
// after it is not applied, while stock 5 is kept when Equipped "yes" fails later. An empty text is
// a format error too, unlike an absent key.
TEST(Product, AValueThatDoesNotParseIsAFormatErrorKeepingEarlierFields) {
    const struct {
        EntryMap map;
        float stock;
        bool equipped;
    } cases[] = {
        {{{"Stock", "many"}, {"Equipped", "True"}}, 1.0F, false},
        {{{"Stock", "5"}, {"Equipped", "yes"}}, 5.0F, false},
        {{{"Equipped", "maybe"}, {"Stock", "5"}}, 5.0F, false},  // Stock is read first
        {{{"Stock", ""}}, 1.0F, false},
    };
    for (const auto& [map, stock, equipped] : cases) {
        Product product("hat", "", "", 1.0F);
        const auto result = product.Deserialize(&map);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.IsFormatError());
        EXPECT_FALSE(result.error().empty());
        EXPECT_EQ(product.stock(), stock);
        EXPECT_EQ(product.equipped(), equipped);
    }
}

TEST(Product, LargeStocksAreWrittenWithSevenSignificantDigits) {
    const Product source("coins", "", "", 12345678.0F);
    const EntryMap map = source.Serialize();
    EXPECT_EQ(*map.Find("Stock"), "1.234568E+07");
    Product copy("coins", "", "", 0.0F);
    ASSERT_TRUE(copy.Deserialize(&map));
    EXPECT_EQ(copy.stock(), 12345680.0F);
}

}  // namespace

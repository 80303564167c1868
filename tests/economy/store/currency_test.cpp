/*
 * Pins down how a currency turns into text entries and back, with its stock as the single entry it
 * writes.
 */
#include "economy/store/currency.h"

#include <gtest/gtest.h>

namespace {

using KxLib::Store::Currency;
using KxLib::Store::EntryMap;

TEST(Currency, SerializesItsStockAlone) {
    EXPECT_EQ(Currency("coins", 250.0F, "Coins").Serialize(), (EntryMap{{"Stock", "250"}}));
    EXPECT_EQ(Currency("coins", 0.5F, "Coins").Serialize(), (EntryMap{{"Stock", "0.5"}}));
}

TEST(Currency, DeserializesTheStockWhenPresent) {
    Currency currency("coins", 10.0F, "Coins");
    EXPECT_FALSE(currency.Deserialize(nullptr));
    const EntryMap empty;
    EXPECT_TRUE(currency.Deserialize(&empty));
    EXPECT_EQ(currency.stock(), 10.0F);
    const EntryMap stored{{"Stock", "1200"}, {"Equipped", "True"}};
    EXPECT_TRUE(currency.Deserialize(&stored));
    EXPECT_EQ(currency.stock(), 1200.0F);
    // The text has two letters O where zeros belong, so parsing reports a format error and the
    // 1200 read before stays.
    const EntryMap broken{{"Stock", "12OO"}};
    const auto result = currency.Deserialize(&broken);
    EXPECT_TRUE(result.IsFormatError());
    EXPECT_EQ(currency.stock(), 1200.0F);
}

}  // namespace

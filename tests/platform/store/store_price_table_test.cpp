/*
 * Checks the parser of the store price table: one bad entry is refused with its own error while
 * the others are kept, and only a text that is not a JSON object yields no table at all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/store/store_price_table.h"

namespace {

using platform::StorePrice;
using platform::StorePriceTable;

TEST(StorePriceTable, KeepsValidEntriesInFileOrderAndNamesEachRefusedOne) {
    const std::optional<StorePriceTable> table = StorePriceTable::Parse(R"({
        "b": {"price": 1.99, "currencyCode": "EUR"},
        "a": {"price": 5, "currencyCode": "USD", "extra": true},
        "zero": {"price": 0, "currencyCode": "USD"},
        "negative": {"price": -1, "currencyCode": "USD"},
        "huge": {"price": 1e300, "currencyCode": "USD"},
        "text": {"price": "1.99", "currencyCode": "USD"},
        "noPrice": {"currencyCode": "USD"},
        "lower": {"price": 1, "currencyCode": "usd"},
        "long": {"price": 1, "currencyCode": "EURO"},
        "noCode": {"price": 1},
        "flat": 1.99
    })");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->prices, (std::vector<StorePrice>{{"b", 1.99F, "EUR"}, {"a", 5.0F, "USD"}}));
    // Eleven entries less the two kept. The size is asserted because the loop uses it to index
    // `refused`, which has nine names.
    ASSERT_EQ(table->errors.size(), 9u);
    const char* refused[] = {"zero", "negative", "huge", "text", "noPrice", "lower", "long", "noCode", "flat"};
    for (std::size_t i = 0; i < table->errors.size(); ++i) {
        // Searching backwards from position 0 can match only at the start, so each error must
        // begin with its entry's key.
        EXPECT_EQ(table->errors[i].rfind(std::string(refused[i]) + ": ", 0), 0u) << table->errors[i];
    }
}

TEST(StorePriceTable, OnlyAJsonObjectIsATable) {
    for (const char* text : {"", "[]", "\"prices\"", "{\"a\":", "null"}) {
        EXPECT_FALSE(StorePriceTable::Parse(text)) << text;
    }
    // An empty object is a valid table without prices, unlike the texts above, which give no
    // table.
    const std::optional<StorePriceTable> empty = StorePriceTable::Parse("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->prices.empty());
    EXPECT_TRUE(empty->errors.empty());
}

}  // namespace

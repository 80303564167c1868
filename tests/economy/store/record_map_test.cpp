/*
 * Checks that a map from ids to entry maps finds its records by id and iterates over them in
 * insertion order.
 */
#include "economy/store/record_map.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using KxLib::Store::EntryMap;
using KxLib::Store::RecordMap;

TEST(RecordMap, FindsEveryIdAcrossGrowthAndKeepsInsertionOrder) {
    RecordMap records;
    EXPECT_EQ(records.Find("a"), nullptr);
    for (int index = 0; index < 1000; ++index) records.Set("id" + std::to_string(index), {{"n", std::to_string(index)}});
    // Setting an existing id replaces its entries in place: the size stays 1000, and the last loop
    // still meets id500 at position 500.
    records.Set("id500", {{"n", "replaced"}});
    ASSERT_EQ(records.size(), 1000U);
    for (int index = 0; index < 1000; ++index) {
        const EntryMap* const map = records.Find("id" + std::to_string(index));
        ASSERT_NE(map, nullptr) << index;
        EXPECT_EQ(*map->Find("n"), index == 500 ? "replaced" : std::to_string(index));
    }
    EXPECT_EQ(records.Find("id1000"), nullptr);
    EXPECT_EQ(records.Find(""), nullptr);
    int position = 0;
    for (const auto& [id, map] : records) EXPECT_EQ(id, "id" + std::to_string(position++));
}

TEST(RecordMap, ReserveAndClearKeepLookupsRight) {
    RecordMap records;
    records.Set("b", {});
    records.Set("a", {});
    // Reserving after two inserts must not lose them, and clearing must also make lookups forget
    // the dropped ids, or Find would return a record that is gone.
    records.Reserve(100);
    EXPECT_NE(records.Find("a"), nullptr);
    EXPECT_NE(records.Find("b"), nullptr);
    records.Clear();
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(records.Find("a"), nullptr);
    records.Set("", {{"k", "v"}});
    ASSERT_NE(records.Find(""), nullptr) << "an empty id is an id like any other";
}

}  // namespace

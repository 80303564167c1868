/*
 * Checks the table that maps ids to texts: adding, finding, clearing and reading an XML document.
 * A repeated id keeps its first text, which Add reports by returning false and Read by listing the
 * id.
 */
#include "gui/language/string_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Language::StringTable;

TEST(StringTable, FindsEveryIdAcrossGrowthAndAfterClearing) {
    StringTable table;
    EXPECT_EQ(table.Find("a"), nullptr);
    // Enough entries to make a table that starts small grow; the loop below then looks up each one
    // again.
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(table.Add("id_" + std::to_string(i), "text " + std::to_string(i)));
    EXPECT_TRUE(table.Add("", "empty id"));
    EXPECT_EQ(table.size(), 1001u);
    for (int i = 0; i < 1000; ++i) {
        const std::string* text = table.Find("id_" + std::to_string(i));
        ASSERT_NE(text, nullptr) << i;
        EXPECT_EQ(*text, "text " + std::to_string(i));
    }
    EXPECT_EQ(*table.Find(""), "empty id");
    EXPECT_EQ(table.Find("id_1000"), nullptr);
    // "id_" is a prefix of a thousand stored ids, so a lookup has to compare the whole id.
    EXPECT_EQ(table.Find("id_"), nullptr);

    EXPECT_FALSE(table.Add("id_5", "again"));
    EXPECT_EQ(*table.Find("id_5"), "text 5");

    table.Clear();
    EXPECT_EQ(table.size(), 0u);
    EXPECT_EQ(table.Find("id_5"), nullptr);
    EXPECT_TRUE(table.Add("id_5", "new"));
    EXPECT_EQ(*table.Find("id_5"), "new");
}

TEST(StringTable, ReadsDocumentsAndReportsRepeatedIds) {
    StringTable table;
    const StringTable::ReadResult result =
        table.Read("<r><string id=\"a\">1</string><string id=\"b\">2</string><string id=\"a\">3</string></r>");
    EXPECT_FALSE(result.error);
    EXPECT_EQ(result.duplicates, (std::vector<std::string>{"a"}));
    EXPECT_EQ(*table.Find("a"), "1");

    StringTable untouched;
    // The string element is not closed, so reading fails and the table stays empty.
    EXPECT_TRUE(untouched.Read("<r><string id=\"a\">1</r>").error);
    EXPECT_EQ(untouched.size(), 0u);
}

}  // namespace

/*
 * Pins down the string helpers by small tables of inputs and results: searching and comparing with
 * or without case, replacing a part by index, and splitting at a set of separator characters. Edge
 * cases such as empty strings and parts that do not fit are expected to give defined results.
 */
#include "foundation/util/string_extensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(StringExtensions, ContainsUnderTheComparison) {
    EXPECT_TRUE(StringExtensions::Contains("MainMenu, GameOver", "GameOver", StringComparison::Ordinal));
    EXPECT_FALSE(StringExtensions::Contains("MainMenu, GameOver", "gameover", StringComparison::Ordinal));
    EXPECT_TRUE(StringExtensions::Contains("MainMenu, GameOver", "gameover", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(StringExtensions::Contains("MainMenu", "menus", StringComparison::OrdinalIgnoreCase));
    // An empty search text counts as contained.
    EXPECT_TRUE(StringExtensions::Contains("abc", "", StringComparison::OrdinalIgnoreCase));
}

TEST(StringExtensions, EqualsUnderTheComparison) {
    EXPECT_TRUE(StringExtensions::Equals("Rocket", "Rocket", StringComparison::Ordinal));
    EXPECT_FALSE(StringExtensions::Equals("Rocket", "rocket", StringComparison::Ordinal));
    EXPECT_TRUE(StringExtensions::Equals("Rocket", "rOCKET", StringComparison::OrdinalIgnoreCase));
    // A common prefix is not enough; this line and the next try the longer text on either side.
    EXPECT_FALSE(StringExtensions::Equals("Rocket", "Rockets", StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(StringExtensions::Equals("Rock", "Rocket", StringComparison::OrdinalIgnoreCase));
    EXPECT_TRUE(StringExtensions::Equals("", "", StringComparison::OrdinalIgnoreCase));
}

// The part is as long as the replacement and starts at the index. In the first case "C000" at 4 is
// removed, leaving "H000L000B000", and "C123" goes in at 4. For "ABAB" both "AB" parts vanish, so
// index 2 no longer exists and the source is returned.
TEST(StringExtensions, ReplaceAtIndexRemovesThePartEverywhereThenInserts) {
    struct Case {
        const char* source;
        std::size_t index;
        const char* replacement;
        const char* expected;
    };
    const Case cases[] = {
        {"H000C000L000B000", 4, "C123", "H000C123L000B000"},
        {"H000C000L000B000", 0, "H007", "H007C000L000B000"},
        {"H000C000L000B000", 12, "B042", "H000C000L000B042"},
        // The part "00" occurs in every block: all of it goes before the insertion.
        {"H000C000", 1, "12", "H120C0"},
        // Unchanged: empty replacement, a part past the end, too little left after removal.
        {"H000", 1, "", "H000"},
        {"H000", 2, "123", "H000"},
        {"ABAB", 2, "CD", "ABAB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringExtensions::ReplaceAtIndex(c.source, c.index, c.replacement), c.expected)
            << c.source << " @" << c.index << " " << c.replacement;
    }
}

// Each separator ends a piece, so n separators give n + 1 pieces: "a;;b," has three and gives
// four, two of them empty.
TEST(StringExtensions, SplitKeepsEmptyPiecesAtEverySeparator) {
    struct Case {
        const char* source;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"Multiplayer;Experiment", {"Multiplayer", "Experiment"}},
        {"a,b;c", {"a", "b", "c"}},
        {"", {""}},
        {",", {"", ""}},
        {"a;;b,", {"a", "", "b", ""}},
    };
    for (const Case& c : cases) EXPECT_EQ(StringExtensions::Split(c.source, ",;"), c.expected) << c.source;
}

}  // namespace

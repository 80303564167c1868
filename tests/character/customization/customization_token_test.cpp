/*
 * Checks the string functions behind the outfits with tables of input and expected result. Of cuts
 * out the four characters that start at a part's letter, Replace overwrites the same four with a
 * new token, and ResourcePath turns a token into the path of its template. None of them needs a
 * world or a runner.
 */
#include "character/customization/customization_token.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using ZK::CustomizationToken::Of;
using ZK::CustomizationToken::Replace;
using ZK::CustomizationToken::ResourcePath;

// The search runs from the left and not in steps of four. In H0C0C001L000B000 the first C is at
// index 2, so the result is C0C0 and not the C001 that begins at index 4.
TEST(CustomizationToken, TokensAreFoundByTheFirstOccurrenceOfTheirLetter) {
    struct Case {
        const char* customization;
        CustomizationPart part;
        std::optional<std::string> token;
    };
    const Case cases[] = {
        {"H000C000L000B000", CustomizationPart::H, "H000"},
        {"H000C000L000B000", CustomizationPart::B, "B000"},
        {"L002H001B004C003", CustomizationPart::C, "C003"},
        {"L002H001B004C003", CustomizationPart::L, "L002"},
        // The first occurrence wins, even inside another token's digits.
        {"H0C0C001L000B000", CustomizationPart::C, "C0C0"},
        {"H000L000B000", CustomizationPart::C, std::nullopt},
        // Fewer than four characters from the letter to the end: no token, nothing read past it.
        {"H000C000L000B00", CustomizationPart::B, std::nullopt},
        {"H000C000L000B", CustomizationPart::B, std::nullopt},
        {"", CustomizationPart::H, std::nullopt},
    };
    for (const Case& c : cases) {
        // Rows have no name, so a failure is traced by the string and the part's enum number.
        SCOPED_TRACE(std::string(c.customization) + " " + std::to_string(static_cast<int>(c.part)));
        EXPECT_EQ(Of(c.customization, c.part), c.token);
    }
}

// The token's own first letter says which place to overwrite. For C019 in H000C000L000B000 that is
// index 4, so characters 4 to 7 change and the length stays 16. Where the letter is missing, or
// either side lacks four characters, the input comes back as it was.
TEST(CustomizationToken, ATokenReplacesTheFourCharactersAtItsLettersPosition) {
    struct Case {
        const char* customization;
        const char* token;
        const char* result;
    };
    const Case cases[] = {
        {"H000C000L000B000", "C019", "H000C019L000B000"},
        {"L002H001B004C003", "H019", "L002H019B004C003"},
        {"H000C000L000", "B019", "H000C000L000"},     // no boots letter: unchanged
        {"H000C000L000B000", "B01", "H000C000L000B000"},  // not a whole token: unchanged
        {"H000C000L000B0", "B019", "H000C000L000B0"},     // cut short: unchanged
        {"H000C000L000B000", "X001", "H000C000L000B000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.customization) + " <- " + c.token);
        EXPECT_EQ(Replace(c.customization, c.token), c.result);
    }
}

// Letters match by case, so h019 has no folder. An unknown letter or an empty token gives no path
// instead of a wrong one.
TEST(CustomizationToken, TheFirstLetterChoosesTheResourceFolder) {
    EXPECT_EQ(ResourcePath("H019"), "Customization/Head/H019");
    EXPECT_EQ(ResourcePath("C000"), "Customization/Chest/C000");
    EXPECT_EQ(ResourcePath("L017"), "Customization/Legs/L017");
    EXPECT_EQ(ResourcePath("B020"), "Customization/Boots/B020");
    EXPECT_EQ(ResourcePath("h019"), std::nullopt);
    EXPECT_EQ(ResourcePath("Z001"), std::nullopt);
    EXPECT_EQ(ResourcePath(""), std::nullopt);
}

}  // namespace

/*
 * Checks the language code tables and the number formatting of LanguageUtils, which is called
 * without any setup here. The first two tests cover both directions between languages and codes,
 * including what unknown input gives. The others format integers and reals by the language's
 * culture, where the type of the argument decides whether decimals appear.
 */
#include "gui/language/language_utils.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Language::LanguageUtils;
using Language::SystemLanguage;

// A no-break space, U+00A0, which the French and Russian formats put between groups. An ordinary
// space would look the same but not compare equal.
const std::string kNbsp = "\u00a0";

TEST(LanguageUtils, CodeTableHasTwentyTwoRowsWithHindiSharingEnglishCode) {
    const auto table = LanguageUtils::CustomSystemLanguage_Iso639();
    ASSERT_EQ(table.size(), 22u);
    EXPECT_EQ(table.front().language, SystemLanguage::English);
    EXPECT_EQ(table.back().language, SystemLanguage::Polish);
    EXPECT_EQ(LanguageUtils::GetCultureCode(SystemLanguage::Hindi), "en");
    EXPECT_EQ(LanguageUtils::GetCultureCode(SystemLanguage::ChineseTraditional), "zh-TW");
    EXPECT_EQ(LanguageUtils::GetCultureCode(SystemLanguage::Filipino), "fil");
    // A language without a row gives an empty code, not an error.
    EXPECT_EQ(LanguageUtils::GetCultureCode(SystemLanguage::Malay), "");
}

// Hindi and English share "en", so the reverse table leaves Hindi out: 22 rows become 21 and "en"
// can only mean English.
TEST(LanguageUtils, ReverseTableHasOneLanguagePerCodeAndNeverHindi) {
    const auto reverse = LanguageUtils::Iso639_CustomSystemLanguage();
    ASSERT_EQ(reverse.size(), 21u);
    std::set<std::string_view> codes;
    for (const auto& entry : reverse) {
        EXPECT_NE(entry.language, SystemLanguage::Hindi);
        // insert reports false in its second member when the code is already in the set, so a
        // duplicate code fails here.
        EXPECT_TRUE(codes.insert(entry.code).second) << entry.code;
    }
    EXPECT_EQ(LanguageUtils::ConvertISO639ToSystemLanguageCustom("en"), SystemLanguage::English);
    EXPECT_EQ(LanguageUtils::ConvertISO639ToSystemLanguageCustom("zh-TW"), SystemLanguage::ChineseTraditional);
    // Codes are matched with their exact case, so "EN" finds nothing.
    EXPECT_EQ(LanguageUtils::ConvertISO639ToSystemLanguageCustom("EN"), std::nullopt);
    // The second argument is the result for a code that is not in the table; a known code such as
    // "ja" ignores it.
    EXPECT_EQ(LanguageUtils::GetSystemLanguageFromIso369("xx", SystemLanguage::German), SystemLanguage::German);
    EXPECT_EQ(LanguageUtils::GetSystemLanguageFromIso369("ja", SystemLanguage::German), SystemLanguage::Japanese);
}

// The authored culture table of the game's data folder.
TEST(LanguageUtils, FormatsSevenDigitIntegersWithTheCulturesGroupSeparators) {
    const struct {
        SystemLanguage language;
        std::string expected;
    } cases[] = {
        {SystemLanguage::English, "1,234,567"},
        {SystemLanguage::Hindi, "1,234,567"},
        {SystemLanguage::Spanish, "1.234.567"},
        {SystemLanguage::German, "1.234.567"},
        {SystemLanguage::French, "1" + kNbsp + "234" + kNbsp + "567"},
        {SystemLanguage::Russian, "1" + kNbsp + "234" + kNbsp + "567"},
        {SystemLanguage::Japanese, "1,234,567"},
    };
    for (const auto& c : cases) {
        // An int argument gives no decimals, whereas the float 1234567 becomes "1.234.567,00" in
        // Spanish.
        EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(1234567, c.language), c.expected)
            << Language::LanguageName(c.language);
    }
    // The minus sign stays outside the grouping. A separator first appears at four digits: 1234
    // gives "1.234" and 999 stays as it is.
    EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(-1234567, SystemLanguage::Spanish), "-1.234.567");
    EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(1234, SystemLanguage::Spanish), "1.234");
    EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(999, SystemLanguage::Spanish), "999");
}

// Most languages here get two decimals with halves rounded away from zero. Japanese gets none and
// rounds halves to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 1234567.5 gives 1,234,568. A
// negative number that rounds to zero loses its sign, so -0.001 gives "0.00".
TEST(LanguageUtils, FormatsRealsWithTheCulturesDecimalsExceptJapanese) {
    const struct {
        float number;
        SystemLanguage language;
        const char* expected;
    } cases[] = {
        {1234567.0f, SystemLanguage::Spanish, "1.234.567,00"},
        {1234.5f, SystemLanguage::English, "1,234.50"},
        {0.125f, SystemLanguage::English, "0.13"},  // an exact half goes away from zero
        {-0.125f, SystemLanguage::German, "-0,13"},
        {-0.001f, SystemLanguage::English, "0.00"},
        {2.5f, SystemLanguage::Japanese, "2"},
        {3.5f, SystemLanguage::Japanese, "4"},
        {1234567.5f, SystemLanguage::Japanese, "1,234,568"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(c.number, c.language), c.expected) << c.number;
    }
}

TEST(LanguageUtils, FormatsRealsInAGivenNumericFormat) {
    // A float holds 1234567.25 exactly, so one decimal is a true half and rounds up to ",3".
    EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(1234567.25f, SystemLanguage::Spanish, "N1"), "1.234.567,3");
    // "F" keeps the culture's decimal comma but drops the group separators.
    EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(1234567.25f, SystemLanguage::Spanish, "F2"), "1234567,25");
    // The format letter may be in lower case, and the digit 0 removes the decimals.
    EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(1234567.25f, SystemLanguage::English, "n0"), "1,234,567");
    // Anything else is written as "N".
    EXPECT_EQ(LanguageUtils::ConvertNumberToCurrency(12.5f, SystemLanguage::English, "#,#"), "12.50");
}

}  // namespace

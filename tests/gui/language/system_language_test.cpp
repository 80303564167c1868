/*
 * Checks the conversion between languages, their numbers and their names. Names must survive a
 * round trip for each value in the range, parsing ignores case and outer spaces, and unknown text
 * gives an empty optional instead of a default language.
 */
#include "gui/language/system_language.h"

#include <gtest/gtest.h>

namespace {

using Language::ParseLanguage;
using Language::SystemLanguage;

TEST(SystemLanguage, NamesRoundTripForEveryValue) {
    for (int value = 0; value < Language::kSystemLanguageCount; ++value) {
        const auto language = static_cast<SystemLanguage>(value);
        const std::string_view name = Language::LanguageName(language);
        ASSERT_FALSE(name.empty()) << value;
        // This also proves the names distinct: two values sharing a name could not both parse back
        // to themselves.
        EXPECT_EQ(ParseLanguage(name), language) << name;
    }
    // 46 and -1 lie just outside the range, whose last value is Filipino at 45.
    EXPECT_EQ(Language::LanguageName(static_cast<SystemLanguage>(46)), "");
    EXPECT_EQ(Language::LanguageName(static_cast<SystemLanguage>(-1)), "");
}

TEST(SystemLanguage, KeepsTheNumbersOfTheDeviceLanguages) {
    // Templates store a language as its number, for example 34 for Spanish, so renumbering would
    // attach their records to other languages.
    EXPECT_EQ(static_cast<int>(SystemLanguage::English), 10);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Spanish), 34);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 42);
    EXPECT_EQ(static_cast<int>(SystemLanguage::Filipino), 45);
}

TEST(SystemLanguage, ParsesNamesIgnoringCase) {
    const struct {
        const char* text;
        SystemLanguage language;
    } cases[] = {
        {"spanish", SystemLanguage::Spanish},       {"SPANISH", SystemLanguage::Spanish},
        {"chineseTraditional", SystemLanguage::ChineseTraditional},
        {"Hugarian", SystemLanguage::Hungarian},    {"hungarian", SystemLanguage::Hungarian},
        {" English ", SystemLanguage::English},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseLanguage(c.text), c.language) << c.text;
    // Both spellings parse to the same language, and the name written out is the correctly spelled
    // one.
    EXPECT_EQ(Language::LanguageName(SystemLanguage::Hugarian), "Hungarian");
}

TEST(SystemLanguage, RefusesTextsThatNameNoLanguage) {
    // "10" is the number of English, not a name. "English;Spanish" is a list, which has to be
    // split before parsing.
    for (const char* text : {"", "-", "10", "Englis", "English;Spanish", "Klingon"}) {
        EXPECT_EQ(ParseLanguage(text), std::nullopt) << text;
    }
}

}  // namespace

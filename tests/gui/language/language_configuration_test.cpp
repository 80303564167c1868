/*
 * Checks the reading of the language configuration, first from XML given in the test, then through
 * Load from a file in the fixture's data folder. Parsing collects keyed string elements; the
 * language queries interpret some of those entries and log names they do not know. A failed load
 * must return nothing and leave an error line holding the file's text and the reason.
 */
#include "gui/language/language_configuration.h"

#include <gtest/gtest.h>

#include "language_fixture.h"

namespace {

using Language::LanguageConfiguration;
using Language::SystemLanguage;

// Reports a parser error with its message, so that a failing test shows why.
std::optional<LanguageConfiguration> Parse(const char* xml) {
    std::string error;
    auto configuration = LanguageConfiguration::Parse(xml, error);
    EXPECT_TRUE(configuration) << error;
    return configuration;
}

// The key is the value of the first attribute, whatever that attribute is called. Text inside
// nested markup is joined, other elements such as value are ignored, and unknown keys, including
// ones in different case, read as empty.
TEST(LanguageConfiguration, ReadsStringElementsAtAnyDepthByTheirFirstAttribute) {
    const auto configuration = Parse(R"(<root>
        <string key="namefile" other="x">strings</string>
        <group><inner><string id="pathstrings">Language/<b>Strings</b></string></inner></group>
        <string>no key</string>
        <value name="defaultlanguage">Spanish</value>
      </root>)");
    EXPECT_EQ(configuration->Get("namefile"), "strings");
    EXPECT_EQ(configuration->Get("pathstrings"), "Language/Strings");
    EXPECT_EQ(configuration->Get("defaultlanguage"), "");
    EXPECT_EQ(configuration->Get("NameFile"), "");
}

TEST(LanguageConfiguration, TheLastElementOfAKeyCounts) {
    const auto configuration = Parse(R"(<r><string name="defaultlanguage">English</string>
                                          <string name="defaultlanguage">spanish</string></r>)");
    // The lower-case "spanish" matches too, so language names are compared without regard to case.
    EXPECT_EQ(configuration->DefaultLanguage(), SystemLanguage::Spanish);
}

TEST(LanguageConfiguration, SplitsTheSupportedListKeepingItsOrder) {
    test::LogCapture log;
    const auto configuration =
        Parse(R"(<r><string name="languagessupported">Spanish;english;;Klingon;Hugarian</string></r>)");
    const std::vector<std::string_view> names = configuration->SupportedNames();
    // The names keep the empty piece and the unknown word. The languages below drop both, and
    // "Hugarian" is an accepted spelling of Hungarian, so five names give three languages.
    EXPECT_EQ(names, (std::vector<std::string_view>{"Spanish", "english", "", "Klingon", "Hugarian"}));
    EXPECT_EQ(configuration->LanguagesSupported(),
              (std::vector{SystemLanguage::Spanish, SystemLanguage::English, SystemLanguage::Hungarian}));
    EXPECT_TRUE(log.Contains("\"Klingon\" in languagessupported is not a language"));
}

TEST(LanguageConfiguration, AnEmptyListAndAnInvalidDefaultGiveNothing) {
    test::LogCapture log;
    const auto configuration = Parse("<r/>");
    // A missing list gives no names at all, not one empty name.
    EXPECT_TRUE(configuration->SupportedNames().empty());
    EXPECT_EQ(configuration->DefaultLanguage(), std::nullopt);
    EXPECT_TRUE(log.Contains("defaultlanguage \"\" is not a language"));
}

class LanguageConfigurationLoad : public test::LanguageFixture {};

TEST_F(LanguageConfigurationLoad, LogsTheTextAndTheParserMessageOfAMalformedFile) {
    data.Write("Language/Configuration.xml", "<r><string name=\"a\">x</r>");
    EXPECT_FALSE(LanguageConfiguration::Load());
    ASSERT_FALSE(log.lines().empty());
    const test::LogCapture::Line& line = log.lines().back();
    EXPECT_EQ(line.level, engine::LogLevel::Error);
    EXPECT_TRUE(line.text.starts_with("Error load file Configuration <r><string name=\"a\">x</r>\n")) << line.text;
    // Longer than the prefix and text together, so a parser message must follow.
    EXPECT_GT(line.text.size(), std::string("Error load file Configuration <r><string name=\"a\">x</r>\n").size());
}

TEST_F(LanguageConfigurationLoad, LogsOnlyTheStartOfALargeMalformedFile) {
    // The element is left open, which makes the text malformed. It has 3 + 1,048,576 = 1,048,579
    // bytes, and the log must name that size while quoting just the beginning.
    const std::string text = "<r>" + std::string(1 << 20, 'x');
    data.Write("Language/Configuration.xml", text);
    EXPECT_FALSE(LanguageConfiguration::Load());
    ASSERT_FALSE(log.lines().empty());
    const std::string& line = log.lines().back().text;
    EXPECT_TRUE(line.starts_with("Error load file Configuration <r>xxx")) << line.substr(0, 80);
    EXPECT_NE(line.find("... (" + std::to_string(text.size()) + " bytes)\n"), std::string::npos);
    EXPECT_LT(line.size(), 1024u);
}

// Each element holds the next; only the innermost has text, so every entry reads it.
TEST(LanguageConfiguration, DeeplyNestedElementsReadInOneWalk) {
    constexpr int kDepth = 16000;
    std::string xml = "<r>";
    // k0 is the outermost element and k15999 the innermost; collecting the text again for each
    // level would make the work grow with the square of the depth.
    for (int i = 0; i < kDepth; ++i) xml += "<string name=\"k" + std::to_string(i) + "\">";
    xml += "deep";
    for (int i = 0; i < kDepth; ++i) xml += "</string>";
    // A sibling after the nest shows that its text is kept apart from "deep".
    xml += "<string name=\"after\">flat</string></r>";
    const auto configuration = Parse(xml.c_str());
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->Get("k0"), "deep");
    EXPECT_EQ(configuration->Get("k15999"), "deep");
    EXPECT_EQ(configuration->Get("after"), "flat");
}

// The fixture writes no configuration by itself, so the file is missing here and nothing stands
// between the prefix and the line break.
TEST_F(LanguageConfigurationLoad, LogsAMissingFileWithAnEmptyText) {
    EXPECT_FALSE(LanguageConfiguration::Load());
    EXPECT_TRUE(log.Contains("Error load file Configuration \nfile not found: Language/Configuration"));
}

}  // namespace

// The game's own string tables under data/: every language the configuration supports has
// every text the default language has, with the same placeholders.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "gui/language/language_configuration.h"
#include "gui/language/xml_string_elements.h"
#include "support/game_data_file.h"

namespace {

using Language::LanguageConfiguration;
using Language::SystemLanguage;

// Holds the first text of each id; an id met again goes into duplicates, for the test to report.
struct Table {
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string> duplicates;
};

LanguageConfiguration GameConfiguration() {
    std::string error;
    const auto configuration = LanguageConfiguration::Parse(test::GameDataFile("Language/Configuration.xml"), error);
    EXPECT_TRUE(configuration) << error;
    // A failed parse is recorded but still yields an empty configuration, so the caller decides
    // whether to go on.
    return configuration.value_or(LanguageConfiguration{});
}

Table ReadTable(const LanguageConfiguration& configuration, const SystemLanguage language) {
    // With "Language/Strings" and "strings" configured, Spanish is read from
    // "Language/Strings/Spanish/strings.xml".
    const std::string path = configuration.Get("pathstrings") + "/" + std::string(Language::LanguageName(language)) +
                             "/" + configuration.Get("namefile") + ".xml";
    pugi::xml_document document;
    const auto error = Language::XmlStringElements::Parse(test::GameDataFile(path), document);
    EXPECT_FALSE(error) << path << ": " << error.value_or("");
    Table table;
    Language::XmlStringElements::ForEach(document, [&table](const std::string_view id, std::string text) {
        // The emplace does not overwrite, so its false result marks a repeated id.
        if (!table.texts.emplace(std::string(id), std::move(text)).second) table.duplicates.emplace(id);
        return true;
    });
    return table;
}

// The argument numbers of the "{n}" and "{n:format}" places a text fills.
std::multiset<std::string> Placeholders(const std::string& text) {
    // A multiset ignores order, which a translation may change, but keeps repeats: "{0} {0}" does
    // not match "{0}".
    std::multiset<std::string> found;
    for (std::size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1)) {
        // Finds the first character after the digits. "{10:N0}" gives "10"; "{x}" has no digits
        // and "{12" no end, so both are skipped.
        const std::size_t end = text.find_first_not_of("0123456789", at + 1);
        if (end == at + 1 || end == std::string::npos || (text[end] != '}' && text[end] != ':')) continue;
        found.insert(text.substr(at + 1, end - at - 1));
    }
    return found;
}

TEST(GameStringTables, EverySupportedLanguageHasEveryDefaultTextWithItsPlaceholders) {
    const LanguageConfiguration configuration = GameConfiguration();
    const auto fallback = configuration.DefaultLanguage();
    ASSERT_TRUE(fallback);
    const Table reference = ReadTable(configuration, *fallback);
    // An empty reference would leave nothing to compare, and the loops below would pass without
    // checking a text.
    ASSERT_FALSE(reference.texts.empty());
    // The streamed part is evaluated just on failure, when the set has a first element to
    // dereference.
    EXPECT_TRUE(reference.duplicates.empty()) << *reference.duplicates.begin();
    const auto languages = configuration.LanguagesSupported();
    // At least one language besides the default is needed for a comparison.
    ASSERT_GT(languages.size(), 1u);
    for (const SystemLanguage language : languages) {
        if (language == *fallback) continue;
        const std::string_view name = Language::LanguageName(language);
        const Table table = ReadTable(configuration, language);
        // Failures from here on do not stop the test, so one run lists the problems of all
        // languages.
        for (const std::string& id : table.duplicates) ADD_FAILURE() << name << " has " << id << " twice";
        for (const auto& [id, text] : reference.texts) {
            const auto found = table.texts.find(id);
            if (found == table.texts.end()) {
                ADD_FAILURE() << name << " lacks " << id;
                continue;
            }
            // Emptiness has to agree both ways: a blank translation of a real text fails, as does
            // a text where the default is blank.
            EXPECT_EQ(found->second.empty(), text.empty()) << name << " " << id;
            EXPECT_EQ(Placeholders(found->second), Placeholders(text)) << name << " " << id << ": " << found->second;
        }
    }
}

}  // namespace

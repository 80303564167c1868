/*
 * Turns the configuration resource into a map of keys to texts and answers questions about
 * languages from it. Load reads the resource and passes its text to Parse; a failure in either
 * step ends in one log entry and nullopt. The language getters split or parse the stored text
 * afresh on each call, so a bad name is logged again each time it is asked for.
 */
#include "gui/language/language_configuration.h"

#include "engine/core/log.h"
#include "gui/language/language_texts.h"
#include "gui/language/resource_text.h"
#include "gui/language/xml_string_elements.h"

namespace Language {

std::optional<LanguageConfiguration> LanguageConfiguration::Parse(std::string_view xml, std::string& error) {
    pugi::xml_document document;
    if (auto message = XmlStringElements::Parse(xml, document)) {
        error = std::move(*message);
        return std::nullopt;
    }
    LanguageConfiguration configuration;
    XmlStringElements::ForEach(document, [&configuration](std::string_view key, std::string text) {
        configuration.m_entries.insert_or_assign(std::string(key), std::move(text));
        return true;
    });
    return configuration;
}

std::optional<LanguageConfiguration> LanguageConfiguration::Load() {
    const ResourceText file = ReadResourceText(LanguageTexts::kConfigurationPath);
    // Starts as the read's message and is replaced by Parse when the text was read but is
    // malformed, so the log entry below tells which step failed.
    std::string error = file.message;
    std::optional<LanguageConfiguration> configuration;
    if (file.text) configuration = Parse(*file.text, error);
    if (!configuration) {
        // The file's start, bounded: a large broken file must not flood the log.
        constexpr std::size_t kExcerpt = 256;
        const std::string_view text = file.text ? std::string_view(*file.text) : std::string_view();
        std::string excerpt(text.substr(0, kExcerpt));
        // A 1000-byte file is logged as its first 256 bytes followed by "... (1000 bytes)".
        if (text.size() > kExcerpt) excerpt += "... (" + std::to_string(text.size()) + " bytes)";
        engine::Log::Error(std::string(LanguageTexts::kErrorLoadConfiguration) + excerpt + "\n" + error);
    }
    return configuration;
}

// The reference points into m_entries or to a shared empty string, so a missing key and a key with
// an empty value look the same to the caller.
const std::string& LanguageConfiguration::Get(std::string_view key) const {
    static const std::string kEmpty;
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? kEmpty : found->second;
}

// The views point into m_entries and must not outlive this configuration.
std::vector<std::string_view> LanguageConfiguration::SupportedNames() const {
    std::vector<std::string_view> names;
    const std::string_view list = Get(LanguageTexts::kLanguagesSupportedKey);
    // The loop adds a piece before it tests for the end, so without this check a missing list
    // would give one empty name.
    if (list.empty()) return names;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = list.find(LanguageTexts::kListSeparator, start);
        // Pieces are neither trimmed nor filtered: "English;Spanish;" gives "English", "Spanish"
        // and an empty name.
        names.push_back(list.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return names;
        start = end + 1;
    }
}

std::vector<SystemLanguage> LanguageConfiguration::LanguagesSupported() const {
    std::vector<SystemLanguage> languages;
    for (const std::string_view name : SupportedNames()) {
        if (const std::optional<SystemLanguage> language = ParseLanguage(name)) {
            languages.push_back(*language);
        } else {
            engine::Log::Warning("Language configuration: \"" + std::string(name) +
                                 "\" in languagessupported is not a language; it is left out");
        }
    }
    return languages;
}

std::optional<SystemLanguage> LanguageConfiguration::DefaultLanguage() const {
    const std::string& name = Get(LanguageTexts::kDefaultLanguageKey);
    const std::optional<SystemLanguage> language = ParseLanguage(name);
    if (!language) engine::Log::Error("Language configuration: defaultlanguage \"" + name + "\" is not a language");
    return language;
}

}  // namespace Language

/*
 * Reads string tables from resources whose place the configuration gives, and keeps one of them
 * parsed. The constructor sets the folder and file name for the object's life; both ways of
 * reading a table then build the path with TablePath and fetch the text with ReadTable. GetString
 * with a language searches that text directly and leaves the kept table as it is.
 */
#include "gui/language/local_language_dao.h"

#include <optional>

#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "gui/language/language_configuration.h"
#include "gui/language/language_texts.h"

using Language::SystemLanguage;

namespace {

// GetString returns references, so its fallback texts need storage that outlives the call.
const std::string kEmpty;
const std::string kKeyNotFound(LanguageTexts::kKeyNotFound);

std::string LanguageNotSupported(SystemLanguage language) {
    return engine::FormatText(LanguageTexts::kErrorLanguageNotSupported, {Language::LanguageName(language)});
}

}  // namespace

LocalLanguageDAO::LocalLanguageDAO() {
    if (const std::optional<Language::LanguageConfiguration> configuration = Language::LanguageConfiguration::Load()) {
        m_nameFile = configuration->Get(LanguageTexts::kNameFileKey);
        m_pathLanguage = configuration->Get(LanguageTexts::kPathStringsKey);
    }
}

const std::string& LocalLanguageDAO::GetString(std::string_view id) {
    if (id.empty()) return kEmpty;
    const std::string* const text = m_languageCurrentChached.Find(id);
    return text ? *text : kKeyNotFound;
}

std::string LocalLanguageDAO::GetString(std::string_view id, SystemLanguage language) {
    if (id.empty()) return {};
    const std::string path = TablePath(language);
    const std::string* const xml = ReadTable(path, language);
    if (!xml) return {};
    Language::StringTable::Lookup lookup = Language::StringTable::Find(*xml, id);
    // The error does not decide the result: a lookup that carries both an error and a text is
    // logged and still returns the text.
    if (lookup.error) engine::Log::Error(*lookup.error);
    return lookup.text ? std::move(*lookup.text) : std::string();
}

void LocalLanguageDAO::SetCurrentLanguage(SystemLanguage language) {
    // Cleared before the read, so a failure cannot leave the former language's texts in use under
    // the new language.
    m_languageCurrentChached.Clear();
    const std::string path = TablePath(language);
    const std::string* const xml = ReadTable(path, language);
    if (!xml) return;
    const Language::StringTable::ReadResult result = m_languageCurrentChached.Read(*xml);
    if (result.error) engine::Log::Error(*result.error);
    for (const std::string& id : result.duplicates) {
        engine::Log::Warning("String table " + path + ": the id \"" + id + "\" appears again; its first text is kept");
    }
}

std::string LocalLanguageDAO::TablePath(SystemLanguage language) const {
    // When the configuration could not be read, both outer parts are empty and the path is
    // "/<language name>/".
    return m_pathLanguage + "/" + std::string(Language::LanguageName(language)) + "/" + m_nameFile;
}

const std::string* LocalLanguageDAO::ReadTable(const std::string& path, SystemLanguage language) {
    const Language::ResourceText file = Language::ReadResourceText(path);
    // An unreadable file is logged here as a language that is not supported; a missing one leaves
    // the switch for the fatal message below. Both give null.
    switch (file.status) {
        case Language::ResourceText::Status::Loaded:
            return file.text;
        case Language::ResourceText::Status::Unreadable:
            engine::Log::Error(LanguageNotSupported(language) + "\n\n" + file.message);
            return nullptr;
        case Language::ResourceText::Status::Missing:
            break;
    }
    engine::Log::Error(std::string(LanguageTexts::kErrorFatal) + "\n " + file.message);
    return nullptr;
}

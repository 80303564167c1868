#pragma once

#include <string>
#include <string_view>

#include "gui/language/i_language_dao.h"
#include "gui/language/resource_text.h"
#include "gui/language/string_table.h"

// The string tables as resources: "<pathstrings>/<language name>/<namefile>" from the
// configuration. Holds the current language's table; other languages are read on demand.
class LocalLanguageDAO final : public ILanguageDAO {
public:
    // Reads the folder and file names from the configuration (both stay empty when it cannot
    // be read).
    LocalLanguageDAO();

    // Empty for an empty id, "KEY NOT FOUND" for an id not in the table.
    const std::string& GetString(std::string_view id) override;
    // Empty for an empty id and for an id the table does not have; the table is parsed anew on
    // every call.
    std::string GetString(std::string_view id, Language::SystemLanguage language) override;
    // Empties the table and fills it from the language's file in document order. An id met again
    // is logged and keeps its first text; a file that cannot be read or parsed is logged and
    // leaves the table empty.
    void SetCurrentLanguage(Language::SystemLanguage language) override;

    std::size_t size() const { return m_languageCurrentChached.size(); }

private:
    std::string TablePath(Language::SystemLanguage language) const;
    // The table file's text; null (the failure logged) when it cannot be read.
    static const std::string* ReadTable(const std::string& path, Language::SystemLanguage language);

    std::string m_pathLanguage;
    std::string m_nameFile;
    Language::StringTable m_languageCurrentChached;
};

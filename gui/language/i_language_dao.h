#pragma once

#include <string>
#include <string_view>

#include "gui/language/system_language.h"

// Reads the texts of the string tables.
class ILanguageDAO {
public:
    virtual ~ILanguageDAO() = default;

    // The id's text in the current table; valid until the table changes.
    virtual const std::string& GetString(std::string_view id) = 0;
    // The id's text in the given language's table, read anew.
    virtual std::string GetString(std::string_view id, Language::SystemLanguage language) = 0;
    // Replaces the current table by the language's.
    virtual void SetCurrentLanguage(Language::SystemLanguage language) = 0;
};

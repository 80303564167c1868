#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gui/language/system_language.h"

namespace Language {

// The language configuration ("Language/Configuration"): keyed "string" elements, the last
// element of a key counting.
class LanguageConfiguration {
public:
    // Nullopt with the parser's message in `error` for a malformed document.
    static std::optional<LanguageConfiguration> Parse(std::string_view xml, std::string& error);
    // Reads the configuration resource; a failure is logged as "Error load file Configuration "
    // + the file's text + "\n" + the failure's message.
    static std::optional<LanguageConfiguration> Load();

    // The key's value; empty when no element carries the key.
    const std::string& Get(std::string_view key) const;

    // The "languagessupported" entries as written, split at ";".
    std::vector<std::string_view> SupportedNames() const;
    // The same parsed as language names, in list order; entries that name no language are
    // logged and left out.
    std::vector<SystemLanguage> LanguagesSupported() const;
    // "defaultlanguage" parsed; nullopt (logged) when it names no language.
    std::optional<SystemLanguage> DefaultLanguage() const;

private:
    std::map<std::string, std::string, std::less<>> m_entries;
};

}  // namespace Language

/*
 * Derives a lower-case language code from the locale environment variables by cutting the locale
 * name at its first separator.
 */
#include "platform/native/system_language.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

std::string LanguageCodeOfLocale(const std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
    if (language.size() < 2 || language.size() > 3) return {};
    if (!std::all_of(language.begin(), language.end(), [](const unsigned char c) { return std::isalpha(c) != 0; })) {
        return {};
    }
    std::string code(language);
    std::transform(code.begin(), code.end(), code.begin(), [](const unsigned char c) { return std::tolower(c); });
    return code;
}

std::string SystemLanguageCode() {
    for (const char* const variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* const value = std::getenv(variable);
        // The first non-empty variable decides even when it names no language: LC_ALL=C gives an
        // empty code although LANG is es_ES.
        if (value && *value) return LanguageCodeOfLocale(value);
    }
    return {};
}

}  // namespace platform

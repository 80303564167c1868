#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gui/language/system_language.h"

namespace Language {

// The language-code tables and number formatting in a language's culture.
class LanguageUtils {
public:
    struct CodeEntry {
        SystemLanguage language;
        std::string_view code;
    };

    // Language to ISO 639 code, 22 rows; Hindi shares "en" with English.
    static std::span<const CodeEntry> CustomSystemLanguage_Iso639();
    // Code to language, one row per code (21): the first language of each code, so "en" is English.
    static std::span<const CodeEntry> Iso639_CustomSystemLanguage();

    // The language's code; empty for a language outside the table.
    static std::string_view GetCultureCode(SystemLanguage language);
    // The code's language, or `languageDefault` for a code outside the reverse table.
    static SystemLanguage GetSystemLanguageFromIso369(std::string_view code, SystemLanguage languageDefault);
    // The code's language; nullopt for a code outside the reverse table.
    static std::optional<SystemLanguage> ConvertISO639ToSystemLanguageCustom(std::string_view code);

    // "N0" in the language's culture: group separators, no decimals.
    static std::string ConvertNumberToCurrency(int number, SystemLanguage language);
    // Japanese: rounded half to even and written as an integer; otherwise "N" with the culture's
    // decimals.
    static std::string ConvertNumberToCurrency(float number, SystemLanguage language);
    // A standard numeric format in the language's culture: "N" or "F" (either case) with an
    // optional precision of 0..99 digits. Any other format is logged and written as "N".
    static std::string ConvertNumberToCurrency(float number, SystemLanguage language, std::string_view formatCustom);
};

}  // namespace Language

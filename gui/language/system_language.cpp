/*
 * Converts between SystemLanguage values and their names through one table whose index is the enum
 * value. LanguageName reads it directly; ParseLanguage trims the text and searches the table
 * without regard to ASCII case.
 */
#include "gui/language/system_language.h"

#include <array>

namespace Language {

namespace {

// Indexed by value; 18 is written with its corrected spelling.
constexpr std::array<std::string_view, kSystemLanguageCount> kNames = {
    "Afrikaans", "Arabic",     "Basque",     "Belarusian", "Bulgarian", "Catalan",       "Chinese",
    "Czech",     "Danish",     "Dutch",      "English",    "Estonian",  "Faroese",       "Finnish",
    "French",    "German",     "Greek",      "Hebrew",     "Hungarian", "Icelandic",     "Indonesian",
    "Italian",   "Japanese",   "Korean",     "Latvian",    "Lithuanian", "Norwegian",    "Polish",
    "Portuguese", "Romanian",  "Russian",    "SerboCroatian", "Slovak", "Slovenian",     "Spanish",
    "Swedish",   "Thai",       "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
    "ChineseTraditional", "Unknown", "Hindi", "Malay", "Filipino",
};
// kNames has one name per value, so the second spelling of 18 is kept apart and tested first by
// ParseLanguage.
constexpr std::string_view kOtherNameOf18 = "Hugarian";

// Does not depend on the locale; bytes outside A-Z pass unchanged.
constexpr char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::string_view TrimSpaces(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    // Blank text ends here: substr with npos as its start would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
    const int value = static_cast<int>(language);
    // The enum can hold any int, so a cast value such as 46 or -1 may arrive.
    if (value < 0 || value >= kSystemLanguageCount) return {};
    return kNames[static_cast<std::size_t>(value)];
}

std::optional<SystemLanguage> ParseLanguage(std::string_view name) {
    const std::string_view trimmed = TrimSpaces(name);
    if (EqualsIgnoreCase(trimmed, kOtherNameOf18)) return SystemLanguage::Hungarian;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        // The index becomes the result, so kNames must keep the enum's order: "thai" matches entry
        // 36 and gives Thai. "Unknown" is a name too and gives 42, not nullopt.
        if (EqualsIgnoreCase(trimmed, kNames[i])) return static_cast<SystemLanguage>(i);
    }
    return std::nullopt;
}

}  // namespace Language

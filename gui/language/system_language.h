#pragma once

#include <optional>
#include <string_view>

namespace Language {

// The game's language enumeration. 0..42 carry the numbers the device reports, so a device
// language converts unchanged; 43..45 are the game's additions.
enum class SystemLanguage : int {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hugarian = 18,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
    Hindi = 43,
    Malay = 44,
    Filipino = 45,
};

inline constexpr int kSystemLanguageCount = 46;

// The enumerator name written for a language ("Hungarian" for 18); empty outside 0..45.
std::string_view LanguageName(SystemLanguage language);

// A language from its enumerator name, ignoring ASCII case and surrounding spaces; both names of
// 18 are accepted. Nullopt for anything else (numbers included).
std::optional<SystemLanguage> ParseLanguage(std::string_view name);

}  // namespace Language

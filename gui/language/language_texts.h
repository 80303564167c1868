#pragma once

#include <string_view>

// The localisation's own texts: resource paths, configuration keys, the preference key and log lines.
namespace LanguageTexts {

inline constexpr std::string_view kConfigurationPath = "Language/Configuration";
// The culture number data, relative to the data folder.
inline constexpr std::string_view kCulturesFile = "Language/Cultures.json";

// Configuration keys.
inline constexpr std::string_view kLanguagesSupportedKey = "languagessupported";
inline constexpr std::string_view kDefaultLanguageKey = "defaultlanguage";
inline constexpr std::string_view kPathStringsKey = "pathstrings";
inline constexpr std::string_view kNameFileKey = "namefile";
inline constexpr char kListSeparator = ';';

// Both the configuration and the tables are read from their "string" elements.
inline constexpr std::string_view kStringElement = "string";

// Platform preference of the chosen language; "-" means none chosen yet.
inline constexpr std::string_view kCurrentLanguageKey = "currentLanguage";
inline constexpr std::string_view kNoLanguage = "-";

inline constexpr std::string_view kKeyNotFound = "KEY NOT FOUND";

// Log lines.
inline constexpr std::string_view kErrorLoadConfiguration = "Error load file Configuration ";
inline constexpr std::string_view kErrorFatal = "Error Fatal.";
inline constexpr std::string_view kErrorLanguageNotSupported = "Error: language {0} not support";

}  // namespace LanguageTexts

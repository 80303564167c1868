#pragma once

#include <string_view>

// The preference store's own texts: keys, file names and log lines.
namespace PrefsTexts {

inline constexpr std::string_view kSaveFileName = "data.dat";
// Appended to the save file's name for the copy of a save file that could not be loaded.
inline constexpr std::string_view kDamagedSuffix = ".damaged";
// The store's setting asset, relative to the data folder.
inline constexpr std::string_view kSettingAssetPath = "Settings/FilePlayerPrefsSetting.json";

inline constexpr std::string_view kErrorDecrypting = "FilePlayerPrefs: Error decrypting file";
inline constexpr std::string_view kErrorReading = "FilePlayerPrefs: Error reading file";
inline constexpr std::string_view kErrorOpening = "FilePlayerPrefs: Error opening file";

// Platform store key of the saved-data layout version.
inline constexpr std::string_view kSaveVersionKey = "sv";
// Platform store key of the test date (ticks as decimal text).
inline constexpr std::string_view kDateTimeTestKey = "datetimetest";

// Keys of the sample values panel.
inline constexpr std::string_view kStringDataKey = "stringData";
inline constexpr std::string_view kIntegerDataKey = "integerData";
inline constexpr std::string_view kFloatDataKey = "floatData";
inline constexpr std::string_view kBoolDataKey = "boolData";
inline constexpr std::string_view kLoadSuccess = "Load Success";
inline constexpr std::string_view kSaveSuccess = "Save Success";

}  // namespace PrefsTexts

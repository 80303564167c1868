/*
 * Stores 64-bit integers as decimal text and truth values as the ints 1 and 0, using the string
 * and int accessors of FilePlayerPrefs.
 */
#include "foundation/config/player_prefs_utils.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "foundation/prefs/file_player_prefs.h"

void PlayerPrefsUtils::SetLong(std::string_view id, std::int64_t value) {
    FilePlayerPrefs::SetString(id, std::to_string(value));
}

std::int64_t PlayerPrefsUtils::GetLong(std::string_view id, std::int64_t value) {
    const std::string text = FilePlayerPrefs::GetString(id, std::to_string(value));
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The whole text must be consumed: "12abc" parses 12 but stops at "a", and a number beyond 64
    // bits sets an error, so both fall back to `value`.
    if (error == std::errc() && end == text.data() + text.size() && !text.empty()) return parsed;
    engine::Log::Error("PlayerPrefsUtils: '" + std::string(id) + "' is not a 64-bit integer: " + text);
    return value;
}

void PlayerPrefsUtils::SetBool(std::string_view id, bool value) { FilePlayerPrefs::SetInt(id, value ? 1 : 0); }

bool PlayerPrefsUtils::GetBool(std::string_view id, bool value) { return FilePlayerPrefs::GetInt(id, value ? 1 : 0) == 1; }

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text form of entry values, the same in every locale ("." decimal point).
namespace KxLib::Store::EntryText {

// General format with at most 7 significant digits: plain digits for whole numbers below
// 10,000,000 ("3"), exponent form above ("1.234568E+07"); "Infinity", "-Infinity", "NaN".
std::string FormatFloat(float value);
// "True" or "False".
std::string_view FormatBool(bool value);
// Signed decimal digits.
std::string FormatInt64(std::int64_t value);

// Each is nullopt unless the whole text, surrounding blanks aside, is one value of the kind.
// Floats take an optional sign, digits with an optional "." and exponent, or the three symbols
// above; values beyond the float range do not parse.
std::optional<float> ParseFloat(std::string_view text);
// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
// An optional sign and decimal digits within the 64-bit range.
std::optional<std::int64_t> ParseInt64(std::string_view text);

// The format error of an entry whose value did not parse.
std::string UnreadableEntry(std::string_view key, std::string_view value);

}  // namespace KxLib::Store::EntryText

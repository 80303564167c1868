/*
 * Converts floats, booleans and 64-bit integers to the text of stored entries and back. The
 * parsers trim surrounding blanks first, and the numeric ones also drop a leading plus sign;
 * from_chars must then consume a number to its last character. A parser answers bad text with
 * nullopt, and UnreadableEntry builds the message a caller can report for it. The functions share
 * no state, and to_chars and from_chars ignore the locale.
 */
#include "economy/store/entry_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "economy/store/store_texts.h"

namespace KxLib::Store::EntryText {

namespace {

constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNegativeInfinity = "-Infinity";
constexpr std::string_view kNaN = "NaN";

// The result is a view into the caller's text and must not outlive it. Text made only of blanks
// gives an empty view. For " 12 " first is 1 and the last non-blank is at 2, so the length is 2 -
// 1 + 1 = 2.
std::string_view TrimBlanks(const std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Folds only A to Z. Passing both end iterators makes std::equal return false for different
// lengths instead of reading past the shorter text.
bool EqualsIgnoringCase(const std::string_view a, const std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const char x, const char y) {
        const auto lower = [](const char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// from_chars takes a leading '-' but no '+'; a '+' may not be followed by another sign.
std::optional<std::string_view> WithoutPlusSign(const std::string_view trimmed) {
    if (!trimmed.starts_with('+')) return trimmed;
    const std::string_view rest = trimmed.substr(1);
    // Without this check "+-5" would lose its plus sign and read as -5.
    if (rest.starts_with('-') || rest.starts_with('+')) return std::nullopt;
    return rest;
}

template <class T, class... Format>
std::optional<T> ParseWhole(const std::string_view text, std::errc& error, const Format... format) {
    T value{};
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value, format...);
    error = result.ec;
    // from_chars accepts a valid prefix, such as the 12 of "12x", without an error, so the end
    // pointer is compared too. The error code goes out separately because ParseFloat must tell an
    // out-of-range number from malformed text.
    if (text.empty() || result.ec != std::errc{} || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// from_chars reports tiny values as out of range; they read as 0 or a subnormal float, as the
// nearest float of their double value. Values above the float range stay unreadable.
std::optional<float> ParseOutOfRangeFloat(const std::string_view text) {
    std::errc error{};
    const std::optional<double> wide = ParseWhole<double>(text, error, std::chars_format::general);
    // "1e-50" fits a double and narrows to 0, while "1e39" exceeds the largest float, about
    // 3.4e38, and is refused. The limit is checked before the cast because converting a double
    // beyond the float range is undefined.
    if (!wide || std::abs(*wide) > static_cast<double>(std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(*wide);
}

}  // namespace

std::string FormatFloat(const float value) {
    if (std::isnan(value)) return std::string(kNaN);
    if (std::isinf(value)) return std::string(value > 0 ? kInfinity : kNegativeInfinity);
    if (value == 0.0F) return "0";  // also for -0
    // Whole numbers below 10,000,000 are their plain digits; the common case of a stock.
    if (std::abs(value) < 1.0e7F && std::trunc(value) == value) return FormatInt64(static_cast<std::int64_t>(value));
    char buffer[32];
    // Seven significant digits need at most 13 characters here, so the buffer suffices. Further
    // digits are rounded away: 16777216 becomes "1.677722E+07", which parses back as 16777220.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string_view FormatBool(const bool value) { return value ? StoreTexts::kTrue : StoreTexts::kFalse; }

std::string FormatInt64(const std::int64_t value) {
    // The longest value, -9223372036854775808, takes 20 characters.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<float> ParseFloat(const std::string_view text) {
    const std::optional<std::string_view> number = WithoutPlusSign(TrimBlanks(text));
    if (!number) return std::nullopt;
    // Letters first means a symbol: from_chars would also take "inf" and "nan(...)".
    const std::string_view unsignedPart = number->starts_with('-') ? number->substr(1) : *number;
    // The cast matters because isalpha is undefined for negative char values. The comparisons
    // below use the signed text, so "-NaN" matches no symbol and is refused.
    if (!unsignedPart.empty() && std::isalpha(static_cast<unsigned char>(unsignedPart.front()))) {
        if (EqualsIgnoringCase(*number, kInfinity)) return std::numeric_limits<float>::infinity();
        if (EqualsIgnoringCase(*number, kNegativeInfinity)) return -std::numeric_limits<float>::infinity();
        if (EqualsIgnoringCase(*number, kNaN)) return std::numeric_limits<float>::quiet_NaN();
        return std::nullopt;
    }
    std::errc error{};
    const std::optional<float> value = ParseWhole<float>(*number, error, std::chars_format::general);
    // Only a range error earns the second attempt. Trailing characters are still refused there, as
    // in "1e-50x".
    if (!value && error == std::errc::result_out_of_range) return ParseOutOfRangeFloat(*number);
    return value;
}

std::optional<bool> ParseBool(const std::string_view text) {
    const std::string_view trimmed = TrimBlanks(text);
    if (EqualsIgnoringCase(trimmed, StoreTexts::kTrue)) return true;
    if (EqualsIgnoringCase(trimmed, StoreTexts::kFalse)) return false;
    return std::nullopt;
}

// A number outside the 64-bit range, such as 9223372036854775808, makes from_chars report an error
// and gives nullopt.
std::optional<std::int64_t> ParseInt64(const std::string_view text) {
    const std::optional<std::string_view> number = WithoutPlusSign(TrimBlanks(text));
    if (!number) return std::nullopt;
    std::errc error{};
    return ParseWhole<std::int64_t>(*number, error);
}

std::string UnreadableEntry(const std::string_view key, const std::string_view value) {
    std::string error = "entry \"";
    error.append(key).append("\" does not parse: \"").append(value).append("\"");
    return error;
}

}  // namespace KxLib::Store::EntryText

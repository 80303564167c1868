/*
 * Converts between text and numbers with the charconv functions, which ignore the locale, so the
 * decimal separator is a point everywhere.
 */
#include "foundation/prefs/number_text.h"

#include <charconv>

namespace NumberText {

namespace {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    // from_chars takes no leading '+'.
    const std::string_view digits = trimmed.starts_with('+') ? trimmed.substr(1) : trimmed;
    // Without this check "+-5" would lose its plus and be read as -5.
    if (digits.size() < trimmed.size() && digits.starts_with('-')) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it cannot use, so "12x" yields 12 with the end short
    // of the text; comparing the end refuses it.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseWhole<float>(text); }

std::string FormatFloat(float value) {
    // The shortest form of a float takes far fewer than 32 characters, so the conversion cannot
    // run out of room.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace NumberText

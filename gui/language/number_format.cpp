/*
 * Reads "N" and "F" format strings and writes numbers in fixed notation with a culture's
 * separators. Parse yields the grouping flag and an optional precision, which Format hands on to
 * FormatReal. FormatReal gets a 160-decimal expansion from std::to_chars, lets RoundDigits cut it
 * to the wanted decimals, then joins sign, integer digits and fraction. FormatInteger needs no
 * rounding and shares only AppendGrouped.
 */
#include "gui/language/number_format.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Language {

namespace {

// Enough fixed decimals to write any float exactly (its smallest step is 2^-149).
constexpr int kExactDecimals = 160;
// The largest double has 309 integer digits, so its fixed expansion fits the buffer in FormatReal.
constexpr int kMaxIntegerDigits = 310;

void AppendGrouped(std::string& out, std::string_view digits, const std::string& separator) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts from the right: "1234567" gets a separator before i = 1 (six digits left) and i =
        // 4 (three left), giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
        out += digits[i];
    }
}

// Rounds a plain decimal digit string ("123.4567") to `decimals` decimals, halves away from
// zero, giving the integer digits and the decimal digits.
void RoundDigits(std::string_view exact, int decimals, std::string& integer, std::string& fraction) {
    const std::size_t point = exact.find('.');
    integer.assign(exact.substr(0, point));
    const std::string_view all = point == std::string_view::npos ? std::string_view() : exact.substr(point + 1);
    const std::size_t kept = static_cast<std::size_t>(decimals);
    fraction.assign(all.substr(0, kept));
    fraction.resize(kept, '0');
    // The first dropped digit decides alone: at two decimals 0.125 becomes 0.13, while 2.675 is
    // stored as 2.67499... and becomes 2.67.
    if (all.size() <= kept || all[kept] < '5') return;
    // Carry one up through the kept decimals, then through the integer digits.
    for (std::size_t i = fraction.size(); i-- > 0;) {
        if (fraction[i] != '9') {
            ++fraction[i];
            return;
        }
        fraction[i] = '0';
    }
    for (std::size_t i = integer.size(); i-- > 0;) {
        if (integer[i] != '9') {
            ++integer[i];
            return;
        }
        integer[i] = '0';
    }
    // Reached only when every digit was 9: 999.5 at no decimals is "000" by now and needs the
    // leading 1 to read 1000.
    integer.insert(integer.begin(), '1');
}

bool AllZero(std::string_view digits) { return digits.find_first_not_of('0') == std::string_view::npos; }

}  // namespace

std::optional<NumericFormat> NumericFormat::Parse(std::string_view format) {
    // One letter and at most two digits, which caps the precision at 99.
    if (format.empty() || format.size() > 3) return std::nullopt;
    NumericFormat parsed;
    switch (format.front()) {
        case 'N': case 'n': parsed.grouped = true; break;
        case 'F': case 'f': parsed.grouped = false; break;
        default: return std::nullopt;
    }
    const std::string_view digits = format.substr(1);
    if (digits.empty()) return parsed;
    int precision = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    // from_chars takes a minus sign and stops at the first character that is no digit, so "N-5"
    // and "N2x" are refused here.
    if (error != std::errc{} || end != digits.data() + digits.size() || precision < 0) return std::nullopt;
    parsed.precision = precision;
    return parsed;
}

std::string NumberFormat::FormatInteger(long long value) const {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
    std::string out;
    // The sign is taken off first: grouped together with it, -123456 would come out as
    // "-,123,456".
    if (digits.front() == '-') {
        out += '-';
        digits.remove_prefix(1);
    }
    AppendGrouped(out, digits, groupSeparator);
    return out;
}

std::string NumberFormat::FormatReal(double value, int decimals, bool grouped) const {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[kMaxIntegerDigits + kExactDecimals + 8];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed, kExactDecimals);
    std::string integer;
    std::string fraction;
    RoundDigits(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), decimals, integer, fraction);

    std::string out;
    // signbit is also set for -0.0 and for -0.004, which at two decimals must read 0.00, so the
    // rounded digits are tested too.
    if (std::signbit(value) && !(AllZero(integer) && AllZero(fraction))) out += '-';
    if (grouped) {
        AppendGrouped(out, integer, groupSeparator);
    } else {
        out += integer;
    }
    if (!fraction.empty()) out += decimalSeparator + fraction;
    return out;
}

}  // namespace Language

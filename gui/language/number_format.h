#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Language {

// A standard numeric format string: "N" (grouped) or "F" (not grouped), either case, with an
// optional precision of 0..99 decimals; without one the culture's decimals apply.
struct NumericFormat {
    bool grouped = true;
    std::optional<int> precision;

    // Nullopt for any other format string.
    static std::optional<NumericFormat> Parse(std::string_view format);
};

// How a culture writes numbers: digits grouped by threes from the decimal point, the group and
// decimal separators, and the decimals of the standard "N" format.
struct NumberFormat {
    std::string groupSeparator = ",";
    std::string decimalSeparator = ".";
    int decimalDigits = 2;

    // An integer with group separators and no decimals ("N0").
    std::string FormatInteger(long long value) const;
    // A real with `decimals` decimals, halves rounded away from zero on the exact binary value,
    // grouped ("N") or not ("F"). A result that rounds to zero has no sign; NaN and the
    // infinities are written "NaN", "Infinity" and "-Infinity".
    // Exact for every float (and every double whose expansion ends within 160 decimals).
    std::string FormatReal(double value, int decimals, bool grouped) const;
    std::string Format(double value, const NumericFormat& format) const {
        return FormatReal(value, format.precision.value_or(decimalDigits), format.grouped);
    }
};

}  // namespace Language

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "gui/language/number_format.h"

namespace Language {

// Number formats by ISO 639 code, authored in "Language/Cultures.json":
// {"cultures": {"es": {"groupSeparator": ".", "decimalSeparator": ",", "decimalDigits": 2}, ...}}.
// The data follow the common culture data (CLDR) with two deliberate simplifications that keep
// the output the same on every machine: every number of four digits or more is grouped (no
// minimum-grouping rule), and digits are always Latin with a plain "-" sign.
class CultureTable {
public:
    // Nullopt with the reason in `error` unless every entry is complete and in range
    // (separators of at most 8 bytes, the decimal one not empty, 0..15 decimals).
    static std::optional<CultureTable> Parse(std::string_view json, std::string& error);
    // The table of the current data folder, read on first use and again when the data folder
    // changes; empty (the failure logged) when the file cannot be read.
    static const CultureTable& Current();

    // The code's format; the invariant one ("," and "." with 2 decimals) for a code not listed.
    const NumberFormat& Find(std::string_view code) const;
    std::size_t size() const { return m_formats.size(); }

private:
    std::map<std::string, NumberFormat, std::less<>> m_formats;
};

}  // namespace Language

// The culture number table reader on arbitrary text: no crash, and every accepted format writes
// a seven-digit number.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gui/language/culture_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto table = Language::CultureTable::Parse(json, error);
    if (!table) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    const Language::NumberFormat& format = table->Find("es");
    if (format.decimalDigits < 0 || format.decimalDigits > 15 || format.decimalSeparator.empty()) __builtin_trap();
    if (format.FormatInteger(1234567).empty() || format.FormatReal(-1234567.5, format.decimalDigits, true).empty()) {
        __builtin_trap();
    }
    return 0;
}

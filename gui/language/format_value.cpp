/*
 * Writes a FormatValue as text by visiting its variant: strings go through the plain overload,
 * numbers through the template.
 */
#include "gui/language/format_value.h"

#include <charconv>
#include <optional>

#include "gui/language/number_format.h"

namespace Language {

namespace {

void Append(std::string& out, const std::string& text, std::string_view /*format*/) { out += text; }

template <class Number>
void Append(std::string& out, Number number, std::string_view format) {
    if (const std::optional<NumericFormat> numeric = NumericFormat::Parse(format)) {
        out += NumberFormat{}.Format(static_cast<double>(number), *numeric);
        return;
    }
    // The longest results fit: 24 characters for a double such as -2.2250738585072014e-308, 20 for
    // the smallest 64-bit integer.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out.append(buffer, result.ptr);
}

}  // namespace

void FormatValue::AppendTo(std::string& out, std::string_view format) const {
    std::visit([&out, format](const auto& value) { Append(out, value, format); }, m_value);
}

}  // namespace Language

#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace Language {

// One value for the {0}, {1} ... placeholders of a localised text: an integer, a real or a text.
class FormatValue {
public:
    FormatValue(int value) : m_value(static_cast<long long>(value)) {}
    FormatValue(long long value) : m_value(value) {}
    FormatValue(float value) : m_value(value) {}
    FormatValue(double value) : m_value(value) {}
    FormatValue(const char* value) : m_value(std::string(value)) {}
    FormatValue(std::string_view value) : m_value(std::string(value)) {}
    FormatValue(std::string value) : m_value(std::move(value)) {}

    // The value as text: integers in decimal, reals in their shortest form that reads back to the
    // same number, texts as they are. A numeric format ("N2", "F0" ...) applies to numbers, in the
    // invariant culture; texts ignore it, and a number with another format is written plainly.
    void AppendTo(std::string& out, std::string_view format = {}) const;

    friend bool operator==(const FormatValue&, const FormatValue&) = default;

private:
    std::variant<long long, float, double, std::string> m_value;
};

}  // namespace Language

#include "platform/remote_config/remote_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::array<std::string_view, 6> kTrueTexts = {"1", "true", "t", "yes", "y", "on"};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

template <class Number>
std::string NumberText(Number number) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

template <class T>
T TruncateSaturated(const double value) {
    if (std::isnan(value)) return 0;
    // Both limits are exact in a double for 32-bit types; for 64-bit ones the upper limit rounds
    // up to 2^63, so the comparison must be >=.
    constexpr double kLowest = static_cast<double>(std::numeric_limits<T>::lowest());
    constexpr double kUpperBound = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    if (value <= kLowest) return std::numeric_limits<T>::lowest();
    if (value >= kUpperBound) return std::numeric_limits<T>::max();
    return static_cast<T>(value);
}

template std::int32_t TruncateSaturated<std::int32_t>(double);
template std::int64_t TruncateSaturated<std::int64_t>(double);

std::optional<std::int64_t> ParseRemoteInteger(const std::string_view text) {
    const std::string_view trimmed = Trim(text);
    std::int64_t number = 0;
    const char* const end = trimmed.data() + trimmed.size();
    const auto result = std::from_chars(trimmed.data(), end, number);
    if (trimmed.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

std::optional<double> ParseRemoteReal(const std::string_view text) {
    const std::string_view trimmed = Trim(text);
    double number = 0.0;
    const char* const end = trimmed.data() + trimmed.size();
    const auto result = std::from_chars(trimmed.data(), end, number);
    if (trimmed.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return number;
}

std::string RemoteValueText(const RemoteValue& value) {
    struct Visitor {
        std::string operator()(bool truth) const { return truth ? "true" : "false"; }
        std::string operator()(std::int32_t number) const { return NumberText(number); }
        std::string operator()(std::int64_t number) const { return NumberText(number); }
        // The shortest text that reads back as the same float: 1.5f is "1.5", not "1.5000000".
        std::string operator()(float number) const { return NumberText(number); }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Visitor{}, value);
}

std::int64_t RemoteValueLong(const RemoteValue& value) {
    struct Visitor {
        std::int64_t operator()(bool truth) const { return truth ? 1 : 0; }
        std::int64_t operator()(std::int32_t number) const { return number; }
        std::int64_t operator()(std::int64_t number) const { return number; }
        std::int64_t operator()(float number) const { return TruncateSaturated<std::int64_t>(number); }
        std::int64_t operator()(const std::string& text) const {
            if (const auto integer = ParseRemoteInteger(text)) return *integer;
            if (const auto real = ParseRemoteReal(text)) return TruncateSaturated<std::int64_t>(*real);
            return 0;
        }
    };
    return std::visit(Visitor{}, value);
}

double RemoteValueDouble(const RemoteValue& value) {
    struct Visitor {
        double operator()(bool truth) const { return truth ? 1.0 : 0.0; }
        double operator()(std::int32_t number) const { return number; }
        double operator()(std::int64_t number) const { return static_cast<double>(number); }
        double operator()(float number) const { return number; }
        double operator()(const std::string& text) const { return ParseRemoteReal(text).value_or(0.0); }
    };
    return std::visit(Visitor{}, value);
}

bool RemoteValueBool(const RemoteValue& value) {
    struct Visitor {
        bool operator()(bool truth) const { return truth; }
        bool operator()(std::int32_t number) const { return number != 0; }
        bool operator()(std::int64_t number) const { return number != 0; }
        bool operator()(float number) const { return number != 0.0f; }
        bool operator()(const std::string& text) const {
            const std::string_view trimmed = Trim(text);
            return std::any_of(kTrueTexts.begin(), kTrueTexts.end(),
                               [trimmed](std::string_view candidate) { return EqualsIgnoringCase(trimmed, candidate); });
        }
    };
    return std::visit(Visitor{}, value);
}

}  // namespace platform

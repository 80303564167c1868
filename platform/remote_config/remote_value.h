#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// A remote-configuration value in one of the five kinds the service keeps: a truth value, a
// 32-bit or 64-bit integer, a single-precision real or a text. Fetched values arrive as text.
using RemoteValue = std::variant<bool, std::int32_t, std::int64_t, float, std::string>;

// Reads of a value in another kind. Numbers convert to each other (reals to integers toward
// zero, saturating, NaN as 0); a text reads as the number it spells, else 0; a truth value
// reads as 1 or 0; a text is true when it is "1", "true", "t", "yes", "y" or "on" in any case.
std::string RemoteValueText(const RemoteValue& value);
std::int64_t RemoteValueLong(const RemoteValue& value);
double RemoteValueDouble(const RemoteValue& value);
bool RemoteValueBool(const RemoteValue& value);

// The number a whole text spells (blanks around it allowed), or nullopt.
std::optional<std::int64_t> ParseRemoteInteger(std::string_view text);
std::optional<double> ParseRemoteReal(std::string_view text);

// A real truncated toward zero into the integer range T: out-of-range values saturate and NaN
// gives 0.
template <class T>
T TruncateSaturated(double value);

}  // namespace platform

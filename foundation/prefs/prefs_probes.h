#pragma once

#include <limits>
#include <string_view>

// Defaults that no real value is expected to hold: a getter that returns one of them found no
// value of its type under the key.
namespace PrefsProbe {

inline constexpr std::string_view UNIQUE_STRING = "0987654321qwertyuiopasdfghjklzxcvbnm[];,.";
// 0x80000001, deliberately not the smallest int.
inline constexpr int UNIQUE_INT = -2147483647;
inline constexpr float UNIQUE_FLOAT = -std::numeric_limits<float>::infinity();

}  // namespace PrefsProbe

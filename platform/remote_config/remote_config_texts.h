#pragma once

#include <string_view>

// Log lines of the remote-configuration client.
namespace RemoteConfigTexts {

inline constexpr std::string_view kGetStringStart = "Kelvora - RemoteConfig - GetString: Key = ";
inline constexpr std::string_view kGetLongStart = "Kelvora - RemoteConfig - RemoteConfig GetLong: Key = ";
inline constexpr std::string_view kGetBoolStart = "Kelvora - RemoteConfig - RemoteConfig GetBool: Key = ";
inline constexpr std::string_view kGetArrayStart = "Kelvora - RemoteConfig - RemoteConfig GetArray: Key = ";
inline constexpr std::string_view kValueSeparator = " - Value = ";
inline constexpr std::string_view kTrue = "True";
inline constexpr std::string_view kFalse = "False";

}  // namespace RemoteConfigTexts

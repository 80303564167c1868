#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The one reader of remote values: the typed reads of the current remote-configuration service
// as the game makes them, with their log lines. Every layer reads here (the facade's and the
// manager's reads forward to it), with no fallback at the call: a key's default is the one of
// the built-in defaults file the manager installs. A read looks the same wherever it is made: the text, 64-bit integer, truth-value and bytes reads each log their key and value;
// the real and integer-property reads log nothing (they run inside every price query).
class RemoteConfigReads {
public:
    RemoteConfigReads() = delete;

    static std::string GetValueString(std::string_view key);
    static std::int64_t GetValueLong(std::string_view key);
    static double GetValueDouble(std::string_view key);
    static bool GetValueBool(std::string_view key);
    static std::vector<std::uint8_t> GetValueBytes(std::string_view key);

    // GetValueDouble truncated toward zero into 32 bits: out-of-range values (infinities
    // included) saturate and NaN gives 0.
    static int GetIntProperty(std::string_view key);
};

}  // namespace platform

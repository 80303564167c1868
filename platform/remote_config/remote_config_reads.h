#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The typed reads of the current remote-configuration service as the game makes them, with
// their log lines. Every layer reads remote values here, so a read looks the same wherever it
// is made: the text, 64-bit integer, truth-value and bytes reads each log their key and value;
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

#pragma once

#include <cstdint>
#include <string_view>

// 64-bit integer and truth-value accessors over the file-backed store.
class PlayerPrefsUtils {
public:
    static void SetLong(std::string_view id, std::int64_t value);
    // A stored text that is not an integer is logged and reads as `value`.
    static std::int64_t GetLong(std::string_view id, std::int64_t value);
    static void SetBool(std::string_view id, bool value);
    // True only when the stored int is 1: a stored 2 reads false.
    static bool GetBool(std::string_view id, bool value);
};

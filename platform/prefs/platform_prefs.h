#pragma once

#include <string>
#include <string_view>

namespace platform {

// The platform's own key-value preference store. Values keep their type: a getter returns
// its default for a missing key and for a key that holds another type. Changes live in
// memory until Save. Main thread only.
class IPlatformPrefs {
public:
    virtual ~IPlatformPrefs() = default;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the store to its backing; false when it could not (or must not) be written.
    virtual bool Save() = 0;
};

}  // namespace platform

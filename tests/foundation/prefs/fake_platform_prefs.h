/*
 * Keeps preferences in a map from key to int, float or string, so code that uses the platform
 * store can be tested without one. Setters change the live map, and Save copies it to
 * `savedValues` unless the test has switched saving off. Comparing the two maps shows which
 * changes were made but not saved.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/prefs/platform_prefs.h"

namespace test {

// An in-memory, type-strict platform store whose saves can be made to fail.
class FakePlatformPrefs final : public platform::IPlatformPrefs {
public:
    using Value = std::variant<int, float, std::string>;

    // Replaces the value together with its type: after SetInt on a key that held a string,
    // GetString returns its default.
    void SetInt(std::string_view key, int value) override { m_values[std::string(key)] = value; }
    int GetInt(std::string_view key, int defaultValue) override { return Get(key, defaultValue); }
    void SetFloat(std::string_view key, float value) override { m_values[std::string(key)] = value; }
    float GetFloat(std::string_view key, float defaultValue) override { return Get(key, defaultValue); }
    void SetString(std::string_view key, std::string_view value) override {
        m_values[std::string(key)] = std::string(value);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) override {
        // The default is turned into a std::string first, so that T becomes a type the variant can
        // hold; string_view is not one of them.
        return Get(key, std::string(defaultValue));
    }
    bool HasKey(std::string_view key) override { return m_values.count(std::string(key)) > 0; }
    void DeleteKey(std::string_view key) override { m_values.erase(std::string(key)); }
    void DeleteAll() override { m_values.clear(); }
    // Counts attempts, including failed ones. A failed save leaves the previous snapshot
    // untouched.
    bool Save() override {
        ++saves;
        if (saveSucceeds) savedValues = m_values;
        return saveSucceeds;
    }

    // A view of the live map, not a copy: later calls to the setters show through it.
    const std::map<std::string, Value>& values() const { return m_values; }

    bool saveSucceeds = true;
    int saves = 0;
    std::map<std::string, Value> savedValues;

private:
    // A missing key and a value of another type both give the default: after SetInt("k", 5),
    // GetFloat("k", 1.0F) returns 1.0, with no conversion from int.
    template <class T>
    T Get(std::string_view key, T defaultValue) const {
        const auto found = m_values.find(std::string(key));
        if (found == m_values.end()) return defaultValue;
        const T* const value = std::get_if<T>(&found->second);
        return value ? *value : defaultValue;
    }

    std::map<std::string, Value> m_values;
};

}  // namespace test

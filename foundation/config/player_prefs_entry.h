#pragma once

#include <optional>
#include <string>
#include <variant>

// A saved value with a key, a type, a default and a change flag. Reads and writes go to the
// file-backed store; nothing is saved to disk here.
class PlayerPrefsEntry {
public:
    enum class ValueType { String = 0, Float = 1, Int = 2 };
    using Value = std::variant<std::string, float, int>;

    // Tell a key that is not stored (with this type) from a stored value.
    static constexpr const char* UNIQUE_STRING = "STRING_VALUE_NOT_SET";
    static constexpr int UNIQUE_INT = -985548995;
    static constexpr float UNIQUE_FLOAT = -995654720.0f;

    PlayerPrefsEntry(std::string key, std::string defaultValue);
    PlayerPrefsEntry(std::string key, const char* defaultValue);
    PlayerPrefsEntry(std::string key, float defaultValue);
    PlayerPrefsEntry(std::string key, int defaultValue);

    const std::string& Key() const { return m_key; }
    // Reads the value stored under the new key.
    void SetKey(std::string key);

    // None until first read.
    const std::optional<Value>& GetValue() const { return m_value; }
    // Marks a change only when the value differs.
    void SetValue(Value value);
    const Value& defaultValue() const { return m_defaultValue; }
    ValueType Type() const { return m_type; }

    bool HasChanged = false;
    bool IsSelected = false;

    // Probes with the type's sentinel, then reads with the default: a key missing or stored with
    // another type reads as the default and counts as changed.
    void RetrieveValue();
    void RevertChanges() { RetrieveValue(); }
    // Writes a changed value with the setter of the entry's type; never saves the file.
    bool SaveChanges();

    static bool SortByNameAscending(const PlayerPrefsEntry& a, const PlayerPrefsEntry& b) { return a.m_key < b.m_key; }
    static bool SortByNameDescending(const PlayerPrefsEntry& a, const PlayerPrefsEntry& b) { return a.m_key > b.m_key; }

    // The value as an int or a text, when it has that type.
    std::optional<int> AsInt() const;
    std::optional<std::string> AsString() const;

private:
    std::string m_key;
    ValueType m_type;
    Value m_defaultValue;
    std::optional<Value> m_value;
};

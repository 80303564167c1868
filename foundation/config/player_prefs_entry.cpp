/*
 * Keeps one stored value in memory with a flag telling whether it still has to be written. SetKey
 * or RetrieveValue fills the value from FilePlayerPrefs, SetValue edits only the copy in memory,
 * and SaveChanges hands it back to the store and lowers the flag. Constructors read nothing, so
 * the value stays empty until one of the first three is called.
 */
#include "foundation/config/player_prefs_entry.h"

#include "foundation/prefs/file_player_prefs.h"

PlayerPrefsEntry::PlayerPrefsEntry(std::string key, std::string defaultValue)
    : m_key(std::move(key)), m_type(ValueType::String), m_defaultValue(std::move(defaultValue)) {}

PlayerPrefsEntry::PlayerPrefsEntry(std::string key, const char* defaultValue)
    : PlayerPrefsEntry(std::move(key), std::string(defaultValue)) {}

PlayerPrefsEntry::PlayerPrefsEntry(std::string key, float defaultValue)
    : m_key(std::move(key)), m_type(ValueType::Float), m_defaultValue(defaultValue) {}

PlayerPrefsEntry::PlayerPrefsEntry(std::string key, int defaultValue)
    : m_key(std::move(key)), m_type(ValueType::Int), m_defaultValue(defaultValue) {}

void PlayerPrefsEntry::SetKey(std::string key) {
    m_key = std::move(key);
    // Overwrites value and flag, so an edit not yet saved under the old key is dropped.
    RetrieveValue();
}

void PlayerPrefsEntry::SetValue(Value value) {
    // An empty m_value equals no value, so a first SetValue before any read counts as a change.
    if (m_value == value) return;
    m_value = std::move(value);
    HasChanged = true;
}

void PlayerPrefsEntry::RetrieveValue() {
    bool missing = false;
    switch (m_type) {
        case ValueType::String:
            missing = FilePlayerPrefs::GetString(m_key, UNIQUE_STRING) == UNIQUE_STRING;
            m_value = FilePlayerPrefs::GetString(m_key, std::get<std::string>(m_defaultValue));
            break;
        case ValueType::Float:
            missing = FilePlayerPrefs::GetFloat(m_key, UNIQUE_FLOAT) == UNIQUE_FLOAT;
            m_value = FilePlayerPrefs::GetFloat(m_key, std::get<float>(m_defaultValue));
            break;
        case ValueType::Int:
            missing = FilePlayerPrefs::GetInt(m_key, UNIQUE_INT) == UNIQUE_INT;
            m_value = FilePlayerPrefs::GetInt(m_key, std::get<int>(m_defaultValue));
            break;
    }
    // A missing key raises the flag without an edit, so the next SaveChanges stores the default:
    // an absent int with default 5 gives value 5 and flag true, then SetInt(m_key, 5).
    HasChanged = missing;
}

bool PlayerPrefsEntry::SaveChanges() {
    // The flag is public and may be raised before any read; with no value to write it is only
    // lowered.
    if (!m_value || !HasChanged) {
        HasChanged = false;
        return false;
    }
    std::visit(
        [this](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                FilePlayerPrefs::SetString(m_key, value);
            } else if constexpr (std::is_same_v<T, float>) {
                FilePlayerPrefs::SetFloat(m_key, value);
            } else {
                FilePlayerPrefs::SetInt(m_key, value);
            }
        },
        *m_value);
    HasChanged = false;
    return true;
}

std::optional<int> PlayerPrefsEntry::AsInt() const {
    if (!m_value) return std::nullopt;
    if (const int* number = std::get_if<int>(&*m_value)) return *number;
    return std::nullopt;
}

std::optional<std::string> PlayerPrefsEntry::AsString() const {
    if (!m_value) return std::nullopt;
    if (const std::string* text = std::get_if<std::string>(&*m_value)) return *text;
    return std::nullopt;
}

/*
 * Adapts the platform's preference store to the common layout interface, saving once after each
 * batch of writes or deletions.
 */
#include "foundation/prefs/player_prefs_version.h"

PrefsData PlayerPrefsVersion::GetData(const std::vector<std::string>& keys) {
    return ReadKeysLastToFirst(keys, [this](const std::string& key) { return ProbeTextIntOrFloat(m_prefs, key); });
}

bool PlayerPrefsVersion::SetData(const PrefsData& data) {
    // GetData has no bool probe, so a flag written here is not read back as a bool.
    WriteData(m_prefs, data, [this](const std::string& key, bool flag) { m_prefs.SetInt(key, flag ? 1 : 0); });
    return m_prefs.Save();
}

bool PlayerPrefsVersion::DeleteData(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) m_prefs.DeleteKey(key);
    return m_prefs.Save();
}

/*
 * Adapts the file-backed store to the common layout interface, using the shared helpers to probe
 * and write typed values. SetData and DeleteData apply all their changes first and save once at
 * the end.
 */
#include "foundation/prefs/file_player_prefs_version.h"

#include "foundation/prefs/file_player_prefs.h"

void FilePlayerPrefsVersion::Init() {
    // These are static members, so the settings apply to every user of the store, not just to this
    // object.
    FilePlayerPrefs::IsEncryptData = m_setting.isEncrypted;
    FilePlayerPrefs::FileName = m_setting.fileName;
    FilePlayerPrefs::Password = m_setting.password;
    FilePlayerPrefs::IV = m_setting.IV;
    FilePlayerPrefs::AutoSaveData = m_setting.autoSaveData;
}

bool FilePlayerPrefsVersion::CheckIfVersion(std::string_view key) { return FilePlayerPrefs::HasKey(key); }

PrefsData FilePlayerPrefsVersion::GetData(const std::vector<std::string>& keys) {
    // The shared templates call getters and setters through an object, which is why one is made
    // here.
    FilePlayerPrefs store;
    return ReadKeysLastToFirst(keys, [&store](const std::string& key) -> std::optional<PrefsValue> {
        if (std::optional<PrefsValue> value = ProbeTextIntOrFloat(store, key)) return value;
        return FilePlayerPrefs::GetBool(key, false);
    });
}

bool FilePlayerPrefsVersion::SetData(const PrefsData& data) {
    FilePlayerPrefs store;
    WriteData(store, data, [](const std::string& key, bool flag) { FilePlayerPrefs::SetBool(key, flag); });
    return FilePlayerPrefs::Save();
}

bool FilePlayerPrefsVersion::DeleteData(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) FilePlayerPrefs::DeleteKey(key);
    return FilePlayerPrefs::Save();
}

#pragma once

#include <string>

#include "foundation/prefs/file_player_prefs.h"

// Keeps the file store's settings while it lives: the file name, key, IV, encryption and
// auto-save in force at construction come back at destruction.
class [[nodiscard]] FilePrefsSettingsScope {
public:
    FilePrefsSettingsScope()
        : m_fileName(FilePlayerPrefs::FileName),
          m_password(FilePlayerPrefs::Password),
          m_iv(FilePlayerPrefs::IV),
          m_encrypt(FilePlayerPrefs::IsEncryptData),
          m_autoSave(FilePlayerPrefs::AutoSaveData) {}
    ~FilePrefsSettingsScope() {
        FilePlayerPrefs::FileName = m_fileName;
        FilePlayerPrefs::Password = m_password;
        FilePlayerPrefs::IV = m_iv;
        FilePlayerPrefs::IsEncryptData = m_encrypt;
        FilePlayerPrefs::AutoSaveData = m_autoSave;
    }
    FilePrefsSettingsScope(const FilePrefsSettingsScope&) = delete;
    FilePrefsSettingsScope& operator=(const FilePrefsSettingsScope&) = delete;

private:
    const std::string m_fileName;
    const std::string m_password;
    const std::string m_iv;
    const bool m_encrypt;
    const bool m_autoSave;
};

#pragma once

#include "foundation/prefs/file_player_prefs_setting.h"
#include "foundation/prefs/i_prefs_version.h"

// Layout 1: the values live in the file-backed store.
class FilePlayerPrefsVersion final : public IPrefsVersion {
public:
    explicit FilePlayerPrefsVersion(FilePlayerPrefsSetting setting) : m_setting(std::move(setting)) {}

    int versionPrefs() const override { return 1; }
    // Applies the setting asset to the store.
    void Init() override;
    bool CheckIfVersion(std::string_view key) override;
    // Text, else int, else float, else GetBool(key, false): every listed key yields a value.
    PrefsData GetData(const std::vector<std::string>& keys) override;
    bool SetData(const PrefsData& data) override;
    bool DeleteData(const std::vector<std::string>& keys) override;

private:
    FilePlayerPrefsSetting m_setting;
};

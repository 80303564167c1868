#pragma once

#include "foundation/prefs/i_prefs_version.h"
#include "platform/prefs/platform_prefs.h"

// Layout 0: the values live in the platform's preference store.
class PlayerPrefsVersion final : public IPrefsVersion {
public:
    explicit PlayerPrefsVersion(platform::IPlatformPrefs& prefs) : m_prefs(prefs) {}

    int versionPrefs() const override { return 0; }
    void Init() override {}
    bool CheckIfVersion(std::string_view key) override { return m_prefs.HasKey(key); }
    // Text, else int, else float; a key holding none of them is left out.
    PrefsData GetData(const std::vector<std::string>& keys) override;
    // Bools become the int 1 or 0.
    bool SetData(const PrefsData& data) override;
    bool DeleteData(const std::vector<std::string>& keys) override;

private:
    platform::IPlatformPrefs& m_prefs;
};

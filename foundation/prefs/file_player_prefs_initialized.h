#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/prefs/file_player_prefs_setting.h"
#include "foundation/prefs/i_prefs_version.h"
#include "platform/prefs/platform_prefs.h"

// Applies the store's settings and, once per layout change, moves the listed keys from the
// store of the layout that holds the player's data into the current layout's store. The
// layout version is kept in the platform store under "sv".
class FilePlayerPrefsInitialized {
public:
    FilePlayerPrefsInitialized(platform::IPlatformPrefs& platformPrefs, FilePlayerPrefsSetting setting,
                               std::vector<std::string> listKeys, std::string keyToCheck, int currentVersion = 1);

    // What the component does when it is created. Keys are copied and saved in the new store
    // before they are deleted from the old one; on failure (false) "sv" is left as it was so
    // the next start tries again.
    bool Awake();

private:
    IPrefsVersion* FindCurrentVersion() const;
    bool WriteCurrentVersion();
    bool MoveData(IPrefsVersion& source);

    platform::IPlatformPrefs& m_platformPrefs;
    FilePlayerPrefsSetting m_filePlayerPrefsSetting;
    std::vector<std::string> m_listKeys;
    int m_currentVersion;
    std::string m_keyToCheck;
    std::vector<std::unique_ptr<IPrefsVersion>> m_versions;
};

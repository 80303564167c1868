/*
 * Brings the saved keys into the layout of the current version at startup. Awake compares the
 * version number in the platform store with the current one; when they differ, it looks for the
 * layout that holds the check key and has MoveData carry the listed keys over. The version number
 * is written only after a successful move, so a failed move is tried again on the next Awake.
 */
#include "foundation/prefs/file_player_prefs_initialized.h"

#include "engine/core/log.h"
#include "foundation/prefs/file_player_prefs_version.h"
#include "foundation/prefs/player_prefs_version.h"
#include "foundation/prefs/prefs_texts.h"

FilePlayerPrefsInitialized::FilePlayerPrefsInitialized(platform::IPlatformPrefs& platformPrefs,
                                                       FilePlayerPrefsSetting setting,
                                                       std::vector<std::string> listKeys, std::string keyToCheck,
                                                       int currentVersion)
    : m_platformPrefs(platformPrefs),
      m_filePlayerPrefsSetting(std::move(setting)),
      m_listKeys(std::move(listKeys)),
      m_currentVersion(currentVersion),
      m_keyToCheck(std::move(keyToCheck)) {}

bool FilePlayerPrefsInitialized::Awake() {
    m_versions.clear();
    // The list must run from oldest to newest, because the search below walks it backwards.
    m_versions.push_back(std::make_unique<PlayerPrefsVersion>(m_platformPrefs));
    m_versions.push_back(std::make_unique<FilePlayerPrefsVersion>(m_filePlayerPrefsSetting));

    bool versionSaved = true;
    // The default of -1 stands for a store without a version number.
    if (m_platformPrefs.GetInt(PrefsTexts::kSaveVersionKey, -1) != m_currentVersion) {
        // The check key is searched from the newest layout to the oldest.
        for (auto version = m_versions.rbegin(); version != m_versions.rend(); ++version) {
            IPrefsVersion& source = **version;
            source.Init();
            if (!source.CheckIfVersion(m_keyToCheck)) continue;
            source.Init();
            // The data already sits in the current layout, so only the number needs writing.
            if (source.versionPrefs() == m_currentVersion) return WriteCurrentVersion();
            // Newer layouts were initialised by earlier passes of this loop, including the target
            // when it is newer than the source.
            return MoveData(source) && WriteCurrentVersion();
        }
        // No layout holds the check key, so there is nothing to move.
        versionSaved = WriteCurrentVersion();
    }
    IPrefsVersion* const current = FindCurrentVersion();
    if (current) current->Init();
    return versionSaved && current;
}

bool FilePlayerPrefsInitialized::MoveData(IPrefsVersion& source) {
    IPrefsVersion* const target = FindCurrentVersion();
    if (!target) return false;
    // The target must have saved the keys before the source deletes them; otherwise a failed write
    // would lose both copies.
    if (!target->SetData(source.GetData(m_listKeys))) {
        engine::Log::Error("FilePlayerPrefsInitialized: the moved keys could not be saved; they stay in the old store");
        return false;
    }
    // A failed delete does not undo the move, as the target already holds the data.
    if (!source.DeleteData(m_listKeys)) {
        engine::Log::Warning("FilePlayerPrefsInitialized: the moved keys could not be deleted from the old store");
    }
    return true;
}

// The list keeps ownership; the pointer is valid until Awake rebuilds the list.
IPrefsVersion* FilePlayerPrefsInitialized::FindCurrentVersion() const {
    for (const auto& version : m_versions) {
        if (version->versionPrefs() == m_currentVersion) return version.get();
    }
    engine::Log::Error("FilePlayerPrefsInitialized: no layout has version " + std::to_string(m_currentVersion));
    return nullptr;
}

bool FilePlayerPrefsInitialized::WriteCurrentVersion() {
    m_platformPrefs.SetInt(PrefsTexts::kSaveVersionKey, m_currentVersion);
    return m_platformPrefs.Save();
}

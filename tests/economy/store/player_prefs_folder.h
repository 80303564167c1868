#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "foundation/prefs/file_player_prefs.h"
#include "foundation/prefs/file_prefs_settings_scope.h"
#include "private_folder.h"

namespace test {

// A fresh private data folder with an empty, unencrypted file-backed preference store that
// saves only when asked; the previous settings come back afterwards.
class PlayerPrefsFolder {
public:
    PlayerPrefsFolder() {
        FilePlayerPrefs::FileName = "data.dat";
        FilePlayerPrefs::IsEncryptData = false;
        FilePlayerPrefs::AutoSaveData = false;
        FilePlayerPrefs::ResetFilePrefs();
    }
    ~PlayerPrefsFolder() { FilePlayerPrefs::ResetFilePrefs(); }
    PlayerPrefsFolder(const PlayerPrefsFolder&) = delete;
    PlayerPrefsFolder& operator=(const PlayerPrefsFolder&) = delete;

    const std::filesystem::path& folder() const { return m_folder.path(); }

    // The save file's text; empty while it does not exist.
    std::string SaveFileText() const {
        std::ifstream in(m_folder.path() / "data.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    const FilePrefsSettingsScope m_settings;
    PrivateFolder m_folder;
};

}  // namespace test

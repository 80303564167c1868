#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "foundation/prefs/file_player_prefs.h"
#include "private_folder.h"

namespace test {

// A fresh private data folder with an empty, unencrypted file-backed preference store that
// saves only when asked; the previous settings come back afterwards.
class PlayerPrefsFolder {
public:
    PlayerPrefsFolder()
        : m_previousFileName(FilePlayerPrefs::FileName),
          m_previousEncrypt(FilePlayerPrefs::IsEncryptData),
          m_previousAutoSave(FilePlayerPrefs::AutoSaveData) {
        FilePlayerPrefs::FileName = "data.dat";
        FilePlayerPrefs::IsEncryptData = false;
        FilePlayerPrefs::AutoSaveData = false;
        FilePlayerPrefs::ResetFilePrefs();
    }
    ~PlayerPrefsFolder() {
        FilePlayerPrefs::ResetFilePrefs();
        FilePlayerPrefs::FileName = m_previousFileName;
        FilePlayerPrefs::IsEncryptData = m_previousEncrypt;
        FilePlayerPrefs::AutoSaveData = m_previousAutoSave;
    }
    PlayerPrefsFolder(const PlayerPrefsFolder&) = delete;
    PlayerPrefsFolder& operator=(const PlayerPrefsFolder&) = delete;

    const std::filesystem::path& folder() const { return m_folder.path(); }

    // The save file's text; empty while it does not exist.
    std::string SaveFileText() const {
        std::ifstream in(m_folder.path() / "data.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    PrivateFolder m_folder;
    std::string m_previousFileName;
    bool m_previousEncrypt;
    bool m_previousAutoSave;
};

}  // namespace test

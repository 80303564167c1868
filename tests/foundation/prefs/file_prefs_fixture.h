#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/paths.h"
#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/prefs/file_prefs_settings_scope.h"
#include "support/temp_folder.h"

namespace test {

// Points the private data folder at a fresh temporary folder and gives the file store its
// initial settings and nothing in memory, as at the start of the app.
class FilePrefsFixture : public ::testing::Test {
protected:
    FilePrefsFixture() { ResetStore(); }
    ~FilePrefsFixture() override { FilePlayerPrefs::ResetFilePrefs(); }

    // What a new start of the app sees: the settings stay, memory is gone.
    static void Restart() { FilePlayerPrefs::ResetFilePrefs(); }

    std::filesystem::path SaveFilePath() const { return m_folder.File("data.dat"); }
    std::filesystem::path DamagedFilePath() const { return m_folder.File("data.dat.damaged"); }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::string ReadSaveFile() const { return ReadFile(SaveFilePath()); }
    void WriteSaveFile(const std::string& bytes) const { std::ofstream(SaveFilePath(), std::ios::binary) << bytes; }

    const FilePrefsSettingsScope m_settings;
    const engine::ClockScope m_clock;
    TempFolder m_folder;
    engine::Paths::Scope m_folderScope{engine::Paths::Folder::PersistentData, m_folder.path()};

private:
    static void ResetStore() {
        FilePlayerPrefs::FileName = "data.dat";
        FilePlayerPrefs::Password.clear();
        FilePlayerPrefs::IV.clear();
        FilePlayerPrefs::IsEncryptData = false;
        FilePlayerPrefs::AutoSaveData = false;
        FilePlayerPrefs::ResetFilePrefs();
    }
};

}  // namespace test

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/prefs/prefs_texts.h"

// The store's setting asset (a JSON file under the data folder). No key or IV is built in:
// encryption is off unless the asset turns it on and supplies both.
struct FilePlayerPrefsSetting {
    bool isEncrypted = false;
    std::string fileName{PrefsTexts::kSaveFileName};
    // Base64 of the 32-byte AES key and of the 16-byte IV.
    std::string password;
    std::string IV;
    bool autoSaveData = false;

    // Members left out keep their defaults. Nullopt (logged) for text that is not a JSON
    // object, a member of the wrong type, an unknown member, or a file name that is not a plain
    // name inside the save folder.
    static std::optional<FilePlayerPrefsSetting> Parse(std::string_view json);
    static std::optional<FilePlayerPrefsSetting> Load(const std::filesystem::path& path);
};

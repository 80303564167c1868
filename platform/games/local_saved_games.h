#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/games/saved_game.h"

namespace platform {

// The local stand-in's saved games: two files each under "SavedGames" in the private data
// folder, "<name>.bin" with the bytes and "<name>.json" with the metadata, each written whole.
namespace LocalSavedGames {

struct Version {
    SavedGameMetadata metadata;
    std::vector<std::uint8_t> bytes;
};

// Letters, digits, '_' and '-', 1 to 100 of them: a name never reaches outside the folder.
bool IsValidName(std::string_view name);
std::filesystem::path Folder();
// The stored version; an empty one named `name` when nothing is stored yet. Nullopt (logged)
// when the files exist but do not read.
std::optional<Version> Read(std::string_view name);
// False (logged) when a file was not written.
bool Write(const Version& version);

}  // namespace LocalSavedGames

}  // namespace platform

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Outcome of a saved-game request.
enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

// Outcome of the saved-game picker.
enum class SelectUIStatus { SavedGameSelected, UserClosedUI, InternalError, TimeoutError, AuthenticationError, BadInputError };

// A saved game's metadata as the service reports it.
struct SavedGameMetadata {
    std::string filename;
    std::string description;
    std::int64_t totalTimePlayedMilliseconds = 0;
    // UTC ticks of the last commit; 0 for a saved game never committed.
    std::int64_t lastModifiedTicks = 0;
    // PNG bytes; empty when the saved game has no cover.
    std::vector<std::uint8_t> coverImage;
    // Opened by this session: reads and commits are accepted.
    bool isOpen = false;
};

// The metadata written with a commit; a cover left out keeps the current one.
struct SavedGameMetadataUpdate {
    std::int64_t totalTimePlayedMilliseconds = 0;
    std::string description;
    std::optional<std::vector<std::uint8_t>> coverImagePng;
};

// The picker's options.
struct SavedGamePicker {
    std::string title;
    int maxDisplayedSavedGames = 0;
    bool showCreateSaveUI = false;
    bool showDeleteSaveUI = false;
};

// An achievement as the service keeps it for the player.
struct AchievementRecord {
    std::string id;
    bool completed = false;
    // 0 to 100.
    double percentCompleted = 0.0;
};

// An achievement the game's build declares to the service: incremental when totalSteps is above 0.
struct AchievementDefinition {
    std::string id;
    int totalSteps = 0;
    bool operator==(const AchievementDefinition&) const = default;
};

// How the service is set up before its first use.
struct GamesClientConfiguration {
    bool enableSavedGames = false;
    bool debugLogging = false;
    // The build's achievements; the phone's service knows them from its console already.
    std::vector<AchievementDefinition> achievements;
};

}  // namespace platform

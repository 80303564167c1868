#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service_registry.h"
#include "platform/games/saved_game.h"

namespace platform {

// The games service: sign-in, achievements, leaderboards and saved games. A silent sign-in
// shows no dialog and fails when the player would have to answer one. Every request is answered
// exactly once, on the main thread; requests that need a signed-in player fail (false,
// AuthenticationError, an empty list) while signed out.
class GamesService {
public:
    using SignInCallback = std::function<void(bool signedIn)>;
    using ResultCallback = std::function<void(bool success)>;
    using OpenCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, const std::vector<std::uint8_t>&)>;
    using PickerCallback = std::function<void(SelectUIStatus, const SavedGameMetadata&)>;
    using AchievementsCallback = std::function<void(const std::vector<AchievementRecord>&)>;

    virtual ~GamesService() = default;

    // Before the first request; saved-game requests fail unless the configuration enables them.
    virtual void Initialize(const GamesClientConfiguration& configuration) = 0;

    virtual void SignIn(bool silent, SignInCallback done) = 0;
    virtual void SignOut() = 0;
    virtual bool signedIn() const = 0;
    // The signed-in player's name; empty while signed out.
    virtual std::string userName() const = 0;

    // Opens the saved game of that name (made empty when missing), reading from the cache or the
    // network and resolving conflicting versions by keeping the one with the longest play time.
    virtual void OpenSavedGame(std::string_view filename, OpenCallback done) = 0;
    // The bytes of an opened saved game.
    virtual void ReadSavedGame(const SavedGameMetadata& game, ReadCallback done) = 0;
    virtual void CommitSavedGame(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                 std::span<const std::uint8_t> bytes, OpenCallback done) = 0;
    virtual void ShowSelectSavedGameUI(const SavedGamePicker& picker, PickerCallback done) = 0;

    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI(std::string_view leaderboardId) = 0;
    virtual void ReportScore(std::int64_t score, std::string_view leaderboardId, ResultCallback done) = 0;

    // Progress 0 to 100 of a standard achievement.
    virtual void ReportProgress(std::string_view achievementId, double progress, ResultCallback done) = 0;
    virtual void IncrementAchievement(std::string_view achievementId, int steps, ResultCallback done) = 0;
    virtual void LoadAchievements(AchievementsCallback done) = 0;

    // The installed service of the current world, else the world's own local stand-in.
    static GamesService& Current();
};

class LocalGamesService;

}  // namespace platform

template <>
struct engine::ServiceDefault<platform::GamesService> {
    using type = platform::LocalGamesService;
};

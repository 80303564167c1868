#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/games/games_service.h"
#include "platform/games/local_saved_games.h"

namespace platform {

// Works offline and answers every request at once, on the calling (main) thread. Sign-ins
// succeed unless a test refuses them; saved games are files in the private data folder
// (LocalSavedGames); achievements and leaderboards are kept in memory, the achievements being
// those the configuration declares and those a test defines. Requests are recorded so
// a test can read what was asked, and each saved-game step can be made to fail.
class LocalGamesService final : public GamesService {
public:
    enum class Step { Open, Read, Commit };

    void Initialize(const GamesClientConfiguration& configuration) override;
    void SignIn(bool silent, SignInCallback done) override;
    void SignOut() override { m_signedIn = false; }
    bool signedIn() const override { return m_signedIn; }
    std::string userName() const override { return m_signedIn ? m_userName : std::string(); }

    void OpenSavedGame(std::string_view filename, OpenCallback done) override;
    void ReadSavedGame(const SavedGameMetadata& game, ReadCallback done) override;
    void CommitSavedGame(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                         std::span<const std::uint8_t> bytes, OpenCallback done) override;
    void ShowSelectSavedGameUI(const SavedGamePicker& picker, PickerCallback done) override;

    void ShowAchievementsUI() override;
    void ShowLeaderboardUI(std::string_view leaderboardId) override;
    void ReportScore(std::int64_t score, std::string_view leaderboardId, ResultCallback done) override;

    void ReportProgress(std::string_view achievementId, double progress, ResultCallback done) override;
    void IncrementAchievement(std::string_view achievementId, int steps, ResultCallback done) override;
    void LoadAchievements(AchievementsCallback done) override;

    // Scripting.
    void SetAccepts(const bool accepts) { m_accepts = accepts; }
    void SetUserName(std::string name) { m_userName = std::move(name); }
    // Success (the default) lets the step run; any other status answers it without running it.
    void SetStatus(Step step, SavedGameRequestStatus status);
    void SetPickerStatus(const SelectUIStatus status) { m_pickerStatus = status; }
    // Another device's version of a saved game: the next open keeps whichever of it and the
    // stored version has the longer play time.
    void AddConflictingVersion(LocalSavedGames::Version version) { m_conflicts.push_back(std::move(version)); }
    // An achievement the service knows; incremental when totalSteps is above 0.
    void DefineAchievement(const std::string& id, int totalSteps = 0, int currentSteps = 0);

    // Recordings.
    const std::optional<GamesClientConfiguration>& configuration() const { return m_configuration; }
    // One entry per sign-in request: whether it was silent.
    const std::vector<bool>& requests() const { return m_requests; }
    const std::vector<std::string>& openedNames() const { return m_openedNames; }
    const std::vector<SavedGamePicker>& pickers() const { return m_pickers; }
    // "achievements", or "leaderboard " followed by the leaderboard's id.
    const std::vector<std::string>& shownScreens() const { return m_shownScreens; }
    const std::vector<std::pair<std::string, std::int64_t>>& postedScores() const { return m_postedScores; }
    std::optional<AchievementRecord> achievement(const std::string& id) const;
    // Report and increment requests that reached the service, in order.
    int achievementRequests() const { return m_achievementRequests; }

private:
    struct Achievement {
        int totalSteps = 0;
        int steps = 0;
        double percent = 0.0;
    };

    SavedGameRequestStatus StatusOf(Step step) const;
    // Null unless signed in and the id is known.
    Achievement* Reportable(std::string_view achievementId);
    bool IsOpen(const SavedGameMetadata& game) const;
    std::optional<LocalSavedGames::Version> ResolveConflicts(std::optional<LocalSavedGames::Version> stored);

    bool m_accepts = true;
    bool m_signedIn = false;
    std::string m_userName = "Local Player";
    std::optional<GamesClientConfiguration> m_configuration;
    std::map<Step, SavedGameRequestStatus> m_statuses;
    SelectUIStatus m_pickerStatus = SelectUIStatus::UserClosedUI;
    std::vector<LocalSavedGames::Version> m_conflicts;
    std::set<std::string, std::less<>> m_open;
    std::map<std::string, Achievement, std::less<>> m_achievements;

    std::vector<bool> m_requests;
    std::vector<std::string> m_openedNames;
    std::vector<SavedGamePicker> m_pickers;
    std::vector<std::string> m_shownScreens;
    std::vector<std::pair<std::string, std::int64_t>> m_postedScores;
    int m_achievementRequests = 0;
};

}  // namespace platform

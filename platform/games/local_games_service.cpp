/*
 * Plays the games service locally, with scripted outcomes and saved games kept through
 * LocalSavedGames. Sign-in comes first, since the other requests check m_signedIn; saved games
 * also need a configuration that enables them. OpenSavedGame enters the name in m_open, which
 * reads and commits require, and a successful commit check removes it again. Each request finishes
 * its state changes before it calls done, and done runs before the request returns.
 */
#include "platform/games/local_games_service.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/time/clock.h"

namespace platform {

namespace {

constexpr double kFullPercent = 100.0;

}  // namespace

GamesService& GamesService::Current() { return engine::Services().Get<GamesService>(); }

void LocalGamesService::Initialize(const GamesClientConfiguration& configuration) {
    m_configuration = configuration;
    // The declared achievements become known; progress already kept stays.
    for (const AchievementDefinition& declared : configuration.achievements) {
        // Skipping known ids is what keeps progress, because DefineAchievement overwrites the
        // steps and percent of an existing entry.
        if (declared.id.empty() || m_achievements.contains(declared.id)) continue;
        DefineAchievement(declared.id, declared.totalSteps);
    }
}

// The silent flag is only recorded; m_accepts decides both kinds of sign-in. A refused attempt
// also signs out a player who was signed in.
void LocalGamesService::SignIn(const bool silent, SignInCallback done) {
    m_requests.push_back(silent);
    m_signedIn = m_accepts;
    if (done) done(m_signedIn);
}

void LocalGamesService::SetStatus(const Step step, const SavedGameRequestStatus status) { m_statuses[step] = status; }

// The first obstacle wins: signed out, then saved games not enabled, then the status set for this
// step. A step with no status set succeeds.
SavedGameRequestStatus LocalGamesService::StatusOf(const Step step) const {
    if (!m_signedIn) return SavedGameRequestStatus::AuthenticationError;
    if (!m_configuration || !m_configuration->enableSavedGames) return SavedGameRequestStatus::InternalError;
    const auto found = m_statuses.find(step);
    return found == m_statuses.end() ? SavedGameRequestStatus::Success : found->second;
}

// Picks the version with the longest play time among the stored one and the conflicts of the same
// name. With 100 ms stored and conflicts of 300 and 200, the 300 replaces the stored one and the
// 200 then loses to it. On a tie the version already held stays.
std::optional<LocalSavedGames::Version> LocalGamesService::ResolveConflicts(
    std::optional<LocalSavedGames::Version> stored) {
    if (!stored) return stored;
    const std::string& name = stored->metadata.filename;
    bool replaced = false;
    for (LocalSavedGames::Version& other : m_conflicts) {
        if (other.metadata.filename != name ||
            other.metadata.totalTimePlayedMilliseconds <= stored->metadata.totalTimePlayedMilliseconds) {
            continue;
        }
        stored = std::move(other);
        replaced = true;
    }
    std::erase_if(m_conflicts, [&name](const LocalSavedGames::Version& other) { return other.metadata.filename == name; });
    // Only a changed winner is written back. If that write fails the result is empty, which
    // OpenSavedGame reports as InternalError.
    if (replaced && !LocalSavedGames::Write(*stored)) return std::nullopt;
    return stored;
}

void LocalGamesService::OpenSavedGame(const std::string_view filename, OpenCallback done) {
    // Recorded before the checks, so refused requests appear here too.
    m_openedNames.emplace_back(filename);
    SavedGameMetadata game;
    game.filename = filename;
    SavedGameRequestStatus status = StatusOf(Step::Open);
    if (status == SavedGameRequestStatus::Success && !LocalSavedGames::IsValidName(filename)) {
        status = SavedGameRequestStatus::BadInputError;
    }
    if (status == SavedGameRequestStatus::Success) {
        const std::optional<LocalSavedGames::Version> version = ResolveConflicts(LocalSavedGames::Read(filename));
        if (version) {
            game = version->metadata;
            // The caller's metadata carries the flag and m_open holds the name; IsOpen wants both.
            game.isOpen = true;
            m_open.insert(game.filename);
        } else {
            status = SavedGameRequestStatus::InternalError;
        }
    }
    if (done) done(status, game);
}

// Metadata kept from before a commit still says isOpen, but the name has left m_open, so it is
// refused until the game is opened again.
bool LocalGamesService::IsOpen(const SavedGameMetadata& game) const {
    return game.isOpen && m_open.contains(game.filename);
}

void LocalGamesService::ReadSavedGame(const SavedGameMetadata& game, ReadCallback done) {
    SavedGameRequestStatus status = StatusOf(Step::Read);
    std::vector<std::uint8_t> bytes;
    // An earlier error is kept: reading an unopened game while signed out gives
    // AuthenticationError, not BadInputError.
    if (status == SavedGameRequestStatus::Success && !IsOpen(game)) status = SavedGameRequestStatus::BadInputError;
    if (status == SavedGameRequestStatus::Success) {
        std::optional<LocalSavedGames::Version> version = LocalSavedGames::Read(game.filename);
        if (version) {
            bytes = std::move(version->bytes);
        } else {
            status = SavedGameRequestStatus::InternalError;
        }
    }
    if (done) done(status, bytes);
}

void LocalGamesService::CommitSavedGame(const SavedGameMetadata& game, const SavedGameMetadataUpdate& update,
                                        const std::span<const std::uint8_t> bytes, OpenCallback done) {
    SavedGameRequestStatus status = StatusOf(Step::Commit);
    if (status == SavedGameRequestStatus::Success && !IsOpen(game)) status = SavedGameRequestStatus::BadInputError;
    // Starts from the caller's metadata, so a refused commit hands that metadata back unchanged.
    LocalSavedGames::Version version{game, std::vector<std::uint8_t>(bytes.begin(), bytes.end())};
    if (status == SavedGameRequestStatus::Success) {
        SavedGameMetadata& metadata = version.metadata;
        metadata.description = update.description;
        metadata.totalTimePlayedMilliseconds = update.totalTimePlayedMilliseconds;
        metadata.lastModifiedTicks = engine::Clock::UtcNowTicks();
        // Without a new image the cover from the opened metadata is kept.
        if (update.coverImagePng) metadata.coverImage = *update.coverImagePng;
        // A commit closes the saved game.
        metadata.isOpen = false;
        // The name goes before the write, so a failed write also leaves the game closed and the
        // caller must open it again.
        m_open.erase(game.filename);
        if (!LocalSavedGames::Write(version)) status = SavedGameRequestStatus::InternalError;
    }
    if (done) done(status, version.metadata);
}

// The request is recorded even while signed out. No game is chosen here: done gets empty metadata
// whatever the status.
void LocalGamesService::ShowSelectSavedGameUI(const SavedGamePicker& picker, PickerCallback done) {
    m_pickers.push_back(picker);
    const SelectUIStatus status = m_signedIn ? m_pickerStatus : SelectUIStatus::AuthenticationError;
    if (done) done(status, SavedGameMetadata{});
}

void LocalGamesService::ShowAchievementsUI() {
    if (m_signedIn) m_shownScreens.emplace_back("achievements");
}

void LocalGamesService::ShowLeaderboardUI(const std::string_view leaderboardId) {
    if (m_signedIn) m_shownScreens.push_back("leaderboard " + std::string(leaderboardId));
}

void LocalGamesService::ReportScore(const std::int64_t score, const std::string_view leaderboardId,
                                    ResultCallback done) {
    if (m_signedIn) m_postedScores.emplace_back(leaderboardId, score);
    if (done) done(m_signedIn);
}

// Creates the entry or overwrites an existing one. A total above zero makes the achievement
// incremental, and its percent follows from the steps: 3 of 4 gives 75. With any other total the
// percent starts again at 0.
void LocalGamesService::DefineAchievement(const std::string& id, const int totalSteps, const int currentSteps) {
    Achievement& achievement = m_achievements[id];
    achievement.totalSteps = totalSteps;
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed.
    achievement.steps = std::clamp(currentSteps, 0, std::max(totalSteps, 0));
    achievement.percent = totalSteps > 0 ? kFullPercent * achievement.steps / totalSteps : 0.0;
}

// Finds an achievement that may be reported on, or null when signed out or the id is unknown. The
// request is counted before the caller checks the achievement's kind, so a step increment on a
// standard achievement counts although it is refused.
LocalGamesService::Achievement* LocalGamesService::Reportable(const std::string_view achievementId) {
    if (!m_signedIn) return nullptr;
    const auto found = m_achievements.find(achievementId);
    if (found == m_achievements.end()) return nullptr;
    ++m_achievementRequests;
    return &found->second;
}

void LocalGamesService::ReportProgress(const std::string_view achievementId, const double progress,
                                       ResultCallback done) {
    Achievement* const achievement = Reportable(achievementId);
    const bool accepted = achievement && achievement->totalSteps == 0;
    // Progress never goes down: after 60, a report of 40 leaves 60, and a report of 150 is stored
    // as 100.
    if (accepted) achievement->percent = std::max(achievement->percent, std::clamp(progress, 0.0, kFullPercent));
    if (done) done(accepted);
}

void LocalGamesService::IncrementAchievement(const std::string_view achievementId, const int steps,
                                             ResultCallback done) {
    Achievement* const achievement = Reportable(achievementId);
    const bool accepted = achievement && achievement->totalSteps > 0 && steps > 0;
    // Goes through DefineAchievement so that steps and percent stay in agreement. With 7 of 10
    // steps done, an increment of 5 gives 12, which is clamped to 10 and reads as 100 percent. The
    // min limits a huge increment to totalSteps before the addition.
    if (accepted) DefineAchievement(std::string(achievementId), achievement->totalSteps,
                                    achievement->steps + std::min(steps, achievement->totalSteps));
    if (done) done(accepted);
}

void LocalGamesService::LoadAchievements(AchievementsCallback done) {
    std::vector<AchievementRecord> records;
    if (m_signedIn) {
        // The ids come from the map itself, so the lookup finds each one and the dereference
        // holds.
        for (const auto& [id, achievement] : m_achievements) records.push_back(*this->achievement(id));
    }
    if (done) done(records);
}

// Answers while signed out too, unlike LoadAchievements. The record's second field is true once
// the percent reaches 100.
std::optional<AchievementRecord> LocalGamesService::achievement(const std::string& id) const {
    const auto found = m_achievements.find(id);
    if (found == m_achievements.end()) return std::nullopt;
    return AchievementRecord{id, found->second.percent >= kFullPercent, found->second.percent};
}

}  // namespace platform

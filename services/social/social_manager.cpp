/*
 * Puts sign-in, scores, achievements and the saved-game picker in front of the platform's games
 * service, which holds the real sign-in state. Awake initialises that service and announces it.
 * Authenticate and FirstAuthenticate meet in SignIn, which writes the outcome to the player prefs,
 * and FirstAuthenticate reads it at a later start to decide whether to try again. Results arrive
 * through callbacks, so code that depends on one belongs inside its callback.
 */
#include "services/social/social_manager.h"

#include <utility>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/language_settings.h"
#include "platform/games/games_service.h"
#include "services/social/gpgs_ids.h"
#include "services/social/save_date_text.h"

namespace ZK::GPGS {

namespace {

platform::GamesService& Service() { return platform::GamesService::Current(); }

// Only a stored 1 counts as true; a missing key takes the default, so the caller decides what a
// fresh install means.
bool StoredTrue(const std::string_view key, const int defaultValue) { return FilePlayerPrefs::GetInt(key, defaultValue) == 1; }

}  // namespace

void SocialManager::Describe(engine::TypeBuilder<SocialManager>& type) {
    type.Field("m_cloud", &SocialManager::m_cloud)
        .Field("m_debug", &SocialManager::m_debug)
        .Field("savedImage", &SocialManager::savedImage);
}

void SocialManager::Awake() {
    Service().Initialize({.enableSavedGames = m_cloud,
                          .debugLogging = m_debug,
                          .achievements = GPGSIds::Load(gameObject().world().resources()).Achievements()});
    // Set before the broadcast, so a listener that asks isInitialized() already gets true.
    m_isInitialized = true;
    Messenger::Broadcast<>(TovoEvent::SocialEvents::initialize);
}

bool SocialManager::authenticated() const { return Service().signedIn(); }

std::string SocialManager::localUserName() const { return authenticated() ? Service().userName() : std::string(); }

void SocialManager::Authenticate(BoolCallback callback) { SignIn(false, std::move(callback)); }

void SocialManager::SignIn(const bool silent, BoolCallback callback) {
    // The callback is moved into the completion and `this` is not captured, so a late answer does
    // not depend on this component still existing.
    Service().SignIn(silent, [callback = std::move(callback)](const bool success) {
        // Stored before the broadcast and the callback, so both see the new value. A failure
        // writes 0, which also stops the silent sign-in at later starts until a sign-in succeeds
        // again.
        FilePlayerPrefs::SetInt(m_playerIsLogged, success ? 1 : 0);
        if (success) Messenger::Broadcast<>(TovoEvent::SocialEvents::logged);
        if (callback) callback(success);
    });
}

void SocialManager::FirstAuthenticate(BoolCallback callback) {
    // On a fresh install the key is missing, reads as 1 and takes this branch. At the next start
    // it reads 0, and the result of the last sign-in decides instead.
    if (StoredTrue(m_firstLoginId, 1)) {
        // Cleared before the attempt, not in its completion, so a first sign-in that fails or
        // never finishes is not taken for the first one again.
        FilePlayerPrefs::SetInt(m_firstLoginId, 0);
        SignIn(true, std::move(callback));
    } else if (StoredTrue(m_playerIsLogged, 0)) {
        SignIn(true, std::move(callback));
    } else if (callback) {
        callback(false);
    }
}

void SocialManager::Signout() {
    // Without this 0 the next start would silently sign the player back in.
    FilePlayerPrefs::SetInt(m_playerIsLogged, 0);
    Service().SignOut();
    Messenger::Broadcast<>(TovoEvent::SocialEvents::signout);
}

void SocialManager::ShowAchievementsUI() {
    if (authenticated()) {
        Service().ShowAchievementsUI();
        return;
    }
    Authenticate([](const bool success) {
        if (success) Service().ShowAchievementsUI();
    });
}

void SocialManager::ShowLeaderboardUI(const std::string& leaderboardId) {
    if (authenticated()) {
        Service().ShowLeaderboardUI(leaderboardId);
        return;
    }
    // The id is captured by copy because the sign-in may complete after the caller's string is
    // gone.
    Authenticate([leaderboardId](const bool success) {
        if (success) Service().ShowLeaderboardUI(leaderboardId);
    });
}

void SocialManager::ReportScore(const std::int64_t score, const std::string_view board, BoolCallback callback) {
    engine::Log::Info(engine::FormatText(GPGSTexts::kReportScore, {std::to_string(score), board}));
    Service().ReportScore(score, board, std::move(callback));
}

void SocialManager::ReportProgress(const std::string_view achievementID, const double progress, BoolCallback callback) {
    Service().ReportProgress(achievementID, progress, std::move(callback));
}

void SocialManager::IncrementAchievement(const std::string_view achievementID, const int steps, const int /*totalSteps*/,
                                         BoolCallback callback) {
    Service().IncrementAchievement(achievementID, steps, std::move(callback));
}

void SocialManager::OpenSaveState(OpenCallback callback) {
    // Returns without a word to the caller, so anything that must report an outcome when signed
    // out cannot rely on this method.
    if (!authenticated()) return;
    Service().OpenSavedGame(m_saveName, std::move(callback));
}

void SocialManager::ShowSelectSavedGameUI(std::function<void(platform::SelectUIStatus)> callback) {
    const platform::SavedGamePicker picker{.title = Language::LanguageSettings::GetString(GPGSTexts::kSelectSavedGameTitleId),
                                           .maxDisplayedSavedGames = GPGSTexts::kMaxSavedGamesListed,
                                           .showCreateSaveUI = false,
                                           .showDeleteSaveUI = true};
    Service().ShowSelectSavedGameUI(picker, [callback = std::move(callback)](const platform::SelectUIStatus status,
                                                                             const platform::SavedGameMetadata&) {
        // Calling an empty std::function would throw, hence the test; the chosen game's metadata
        // is dropped.
        if (callback) callback(status);
    });
}

void SocialManager::GetLastDataSaved(std::function<void(std::string)> callback) {
    OpenSaveState([callback = std::move(callback)](const platform::SavedGameRequestStatus status,
                                                   const platform::SavedGameMetadata& game) {
        // A failed open is not reported either, so a caller should show its own text until the
        // date arrives.
        if (status != platform::SavedGameRequestStatus::Success || !callback) return;
        // The offset is added before formatting because it can change the day: with a two-hour
        // offset, a save at 23:30 belongs to the next local date.
        callback(SaveDateText::Day(game.lastModifiedTicks + engine::Clock::LocalOffsetTicks()));
    });
}

}  // namespace ZK::GPGS

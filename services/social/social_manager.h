#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_registry.h"
#include "foundation/util/singleton.h"
#include "platform/games/saved_game.h"
#include "services/social/gpgs_texts.h"

namespace ZK::GPGS {

// The game's layer over the games service: initialises it when created, signs the player in
// (silently at start or from the settings screen) and out, opens the service's screens, posts
// leaderboard scores and keeps one saved game: saving the progress into it, restoring it, the
// saved-game picker and the date of the last save. Every save and restore ends in exactly one
// CloudEvents broadcast. Main thread only; completions arrive there too.
class SocialManager : public Singleton<SocialManager> {
    ENGINE_COMPONENT_NAMED(SocialManager, "ZK.GPGS.SocialManager")
public:
    using BoolCallback = std::function<void(bool)>;
    using OpenCallback = std::function<void(platform::SavedGameRequestStatus, const platform::SavedGameMetadata&)>;

    static constexpr std::string_view m_firstLoginId = GPGSTexts::kFirstLoginKey;
    static constexpr std::string_view m_playerIsLogged = GPGSTexts::kPlayerIsLoggedKey;

    static void Describe(engine::TypeBuilder<SocialManager>& type);

    // Initialises the service (saved games when m_cloud) and broadcasts SocialEvents.initialize.
    void Awake() override;

    bool isInitialized() const { return m_isInitialized; }
    bool authenticated() const;
    std::string localUserName() const;

    // Signs in; stores the result in "gpgs_player_is_logged", broadcasts SocialEvents.logged
    // when it succeeded, then calls `callback` with the result.
    void Authenticate(BoolCallback callback);
    // The start's silent sign-in, run as Authenticate: the first one on this install, later ones
    // only while the last one succeeded; otherwise callback(false) at once without the service.
    void FirstAuthenticate(BoolCallback callback);
    void Signout();

    // Signed out, each signs in first and shows the screen only when that succeeds.
    void ShowAchievementsUI();
    void ShowLeaderboardUI(const std::string& leaderboardId);
    void ReportScore(std::int64_t score, std::string_view board, BoolCallback callback);
    void ReportProgress(std::string_view achievementID, double progress, BoolCallback callback);
    // `totalSteps` is not used.
    void IncrementAchievement(std::string_view achievementID, int steps, int totalSteps, BoolCallback callback);

    // Signed in, opens the saved game; signed out nothing happens and `callback` is never called.
    void OpenSaveState(OpenCallback callback);
    // The service's picker; `callback` gets its status only.
    void ShowSelectSavedGameUI(std::function<void(platform::SelectUIStatus)> callback);
    void SaveOnCloud();
    void LoadFromCloud();
    // On a successful open, the last save's local date as "dd-MM-yyyy".
    void GetLastDataSaved(std::function<void(std::string)> callback);

private:
    // Authenticate, silent (no dialog) or not.
    void SignIn(bool silent, BoolCallback callback);
    // The cover of every save: the PNG file `savedImage` names under the data folder.
    std::optional<std::vector<std::uint8_t>> CoverImage() const;

    bool m_cloud = true;
    bool m_debug = false;
    // Resource path of a PNG image; empty for no cover.
    std::string savedImage;
    std::string m_saveName{GPGSTexts::kSaveName};
    bool m_isInitialized = false;
};

}  // namespace ZK::GPGS

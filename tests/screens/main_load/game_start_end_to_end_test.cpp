// The game's road from its first scene: the launcher, scene "Main" with the start-up loader, the
// main menu over scene "Home", and the endless button into the endless game scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/screens/gui_manager.h"
#include "run/rules/tutorial_phase.h"
#include "screens/loading/gui_loading_ingame.h"
#include "screens/main_load/gui_main_load.h"
#include "screens/menu/gui_main_menu.h"
#include "services/consent/privacy_manager.h"
#include "screens/support/game_start_world.h"

namespace {

// Plays the start-up in game time, with the ad layer and remote values set before the start.
// MainToMenu comes first in a test, as it is what runs the launcher and brings up the menu.
class GameStartEndToEnd : public test::GameStartWorld {
protected:
    // Game time from "Main" to the main menu.
    std::optional<double> MainToMenu(const double limit) {
        const double main = StartToMain();
        const std::optional<double> menu = UntilMenu(limit);
        // Empty means that the menu didn't come within the limit. Tests assert on it before
        // reading the time.
        if (!menu) return std::nullopt;
        return *menu - main;
    }
    // Must be called before the start, since the loader checks for an interstitial while it waits.
    void NoInterstitials() { m_layer.SetFill({.interstitial = false}); }
    ZK::UI::GUIMainMenu* Menu() const { return m_world.FindObjectOfType<ZK::UI::GUIMainMenu>(); }
};

// The loader starts a frame after "Main", waits 0.1 s, then counts 6 s from the start of the load.
constexpr double kHandOver = 6.1;
// Six frames at 60 a second, 0.1 s, for the frames lost at the hand-overs. With 6.1 s as the lower
// bound the menu has to open between 6.1 and 6.2 s.
constexpr double kSlack = 6 * (1.0 / 60.0);

TEST_F(GameStartEndToEnd, WithAnInterstitialReadyTheMenuOpensWhenTheCountedLoadTimeReachesSixSeconds) {
    const std::optional<double> menu = MainToMenu(20.0);
    ASSERT_TRUE(menu);
    EXPECT_GE(*menu, kHandOver);
    EXPECT_LE(*menu, kHandOver + kSlack);
    Steps(2);
    EXPECT_EQ(m_world.GetSceneByName("Main"), nullptr);
    EXPECT_EQ(m_world.activeScene().name(), "Home");
    EXPECT_EQ(m_world.FindObjectOfType<ZK::UI::GUIMainLoad>(), nullptr);
    EXPECT_EQ(Manager()->guiStack(), std::vector<int>{kMainMenu});
    // The first start signs in silently through the games-service layer.
    EXPECT_EQ(m_games.requests(), std::vector<bool>{true});
    // The default of 1 differs from the expected 0, so a key that was never written fails the
    // check.
    EXPECT_EQ(FilePlayerPrefs::GetInt("gpgs_first_login", 1), 0);
    EXPECT_TRUE(LinesStartingWith("Kelvora -Wait ad: ").empty());
}

TEST_F(GameStartEndToEnd, WithoutAnInterstitialTheLoaderWaitsTenSecondsMoreLoggingTheCountDown) {
    NoInterstitials();
    const std::optional<double> menu = MainToMenu(30.0);
    ASSERT_TRUE(menu);
    // The ten seconds come on top of the usual time, which puts the menu between 16.1 and 16.2 s.
    EXPECT_GE(*menu, kHandOver + 10.0);
    EXPECT_LE(*menu, kHandOver + 10.0 + kSlack);
    std::vector<std::string> expected;
    // One line for each second from 10 down to 1, with no line for 0.
    for (int n = 10; n >= 1; --n) expected.push_back("Kelvora -Wait ad: " + std::to_string(n));
    EXPECT_EQ(LinesStartingWith("Kelvora -Wait ad: "), expected);
}

// Same missing interstitial as in the test before, but with zero tries the ten-second wait drops
// out: the menu comes in the usual time and no count-down is logged.
TEST_F(GameStartEndToEnd, WithTimesAskForAdZeroTheAdLayerIsAskedAtOnce) {
    NoInterstitials();
    SetRemote({{"times_ask_for_ad", "0"}});
    const std::optional<double> menu = MainToMenu(20.0);
    ASSERT_TRUE(menu);
    EXPECT_LE(*menu, kHandOver + kSlack);
    EXPECT_TRUE(LinesStartingWith("Kelvora -Wait ad: ").empty());
}

TEST_F(GameStartEndToEnd, TheFirstSessionRaisesTheLoaderEventsInOrderThenTheMenusFirstShow) {
    ASSERT_TRUE(MainToMenu(20.0));
    Steps(2);
    EXPECT_EQ(Configuration::sessionCounter(), 1);
    const std::vector<std::string> names = EventNames();
    // Which consent event is due depends on the stored consent, so the expectation is built from
    // it after the run.
    const std::string consent = PrivacyManager::IsConsentAccepted() ? "GDPR_shown" : "GDPR_not_shown";
    const std::vector<std::string> expected = {consent,       "Load_started",    "Load_finished", "Load_callback",
                                               "main_menu",   "First_main_menu", "App_loaded"};
    std::vector<std::string> seen;
    std::ranges::copy_if(names, std::back_inserter(seen), [&](const std::string& name) {
        // Keeps the expected names in the order they were raised and drops unrelated events. Any
        // name starting with GDPR_ is kept too, so raising both consent events, or the wrong one,
        // breaks the match.
        return std::ranges::find(expected, name) != expected.end() || name.starts_with("GDPR_");
    });
    EXPECT_EQ(seen, expected);
}

TEST_F(GameStartEndToEnd, TheEndlessButtonOpensTheLoadingScreenAndThenTheInRunScreenInTheEndlessScene) {
    // Set and saved before the start. Without a completed basic tutorial the button would lead to
    // the tutorial run, which is not counted as an endless play.
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
    Configuration::SaveValues();
    ASSERT_TRUE(MainToMenu(20.0));
    // Half a second at 60 frames a second for the menu to settle before its button is used.
    Steps(30);
    ASSERT_NE(Menu(), nullptr);

    Menu()->ButtonInfinity();
    EXPECT_TRUE(ZK::UI::GUILoadingIngame::LoadingActive());
    Steps(1);
    EXPECT_NE(m_world.FindObjectOfType<ZK::UI::GUILoadingIngame>(), nullptr);
    ASSERT_TRUE(StepUntil([this] { return TopScreen() == kInGameEndless; }, 10.0));
    EXPECT_EQ(m_world.activeScene().name(), "Endless");
    EXPECT_EQ(FilePlayerPrefs::GetInt("EndlessPlaysCount", 0), 1);
    // The in-run screen opens while the loading flag may still be up, so the flag gets its own
    // wait before the leftovers are checked.
    ASSERT_TRUE(StepUntil([this] { return !ZK::UI::GUILoadingIngame::LoadingActive(); }, 5.0));
    Steps(1);
    EXPECT_EQ(m_world.FindObjectOfType<ZK::UI::GUILoadingIngame>(), nullptr);
    EXPECT_EQ(Manager()->guiStack(), std::vector<int>{kInGameEndless});
    EXPECT_EQ(Menu(), nullptr);
}

TEST_F(GameStartEndToEnd, BeforeTheBasicTutorialTheEndlessButtonPlaysTheTutorialRunWithoutCountingIt) {
    ASSERT_TRUE(MainToMenu(20.0));
    Steps(30);
    ASSERT_NE(Menu(), nullptr);
    Menu()->ButtonInfinity();
    ASSERT_TRUE(StepUntil([this] { return TopScreen() == kInGameEndless; }, 10.0));
    EXPECT_EQ(m_world.activeScene().name(), "Endless");
    // The scene and the screen are the same as in a normal endless run. What tells the two apart
    // is this mode and the play count that stays at 0.
    EXPECT_EQ(Configuration::tutorialGameMode, GameMode::Endless);
    EXPECT_EQ(FilePlayerPrefs::GetInt("EndlessPlaysCount", 0), 0);
}

}  // namespace

namespace {

// The back key is followed from the menu to the world's quitting flag, which may take some frames,
// hence the wait of up to two seconds.
TEST_F(GameStartEndToEnd, WithoutTheExitPopupTheMenusBackKeyLeavesTheApp) {
    ASSERT_TRUE(MainToMenu(20.0));
    Steps(30);
    ASSERT_NE(Menu(), nullptr);
    Menu()->OnCancel();
    EXPECT_TRUE(StepUntil([this] { return m_world.quitting(); }, 2.0));
}

}  // namespace

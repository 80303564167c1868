// The in-run screens of both modes, the revive container and the countdown, drawn by the real
// screen manager over a dark run-like backdrop.
#include <string>

#include "foundation/prefs/file_player_prefs.h"
#include "run_screens_window.h"
#include "screens/countdown/gui_counter_down.h"
#include "screens/friends/user_friend_controller.h"
#include "screens/ingame/gui_in_game_endless.h"
#include "screens/ingame/gui_in_game_missions.h"
#include "screens/revive/gui_revive_endless.h"

namespace {

// Shares its base's name, so the base must be written with its namespace: inside this class the
// plain name means the class itself, and SetUp would call itself without end.
class RunScreensWindow : public windowtest::RunScreensWindow {
protected:
    void SetUp() override {
        windowtest::RunScreensWindow::SetUp();
        if (!world) return;
        // The high score and the boost stock are stored before a screen opens, so the screens find
        // them when they are built.
        FilePlayerPrefs::SetFloat("HighScore", 12345.0f);
        inventory->GetConsumableProduct(ConsumableType::StartBoost)->SetStock(2.0f);
        Frames(2);
    }
};

TEST_F(RunScreensWindow, ShowsTheEndlessAndMissionHudsTheReviveAndTheCountdown) {
    // The mode is set ahead of each change of screen, so the screen starts up in the mode it
    // belongs to.
    Configuration::SetCurrentGameMode(GameMode::Endless);
    Open(UI::ConstGUI::ingameEndless);
    ASSERT_NE(screens->Top<GUIInGameEndless>(), nullptr);
    Frames(20);
    Shot("run_screens_ingame_endless");

    Configuration::SetCurrentGameMode(GameMode::Mission);
    Open(UI::ConstGUI::ingameMissions);
    GUIInGameMissions* const missions = screens->Top<GUIInGameMissions>();
    ASSERT_NE(missions, nullptr);
    missions->ShowMissionObjective();
    Frames(30);
    Shot("run_screens_ingame_missions");

    Configuration::SetCurrentGameMode(GameMode::Endless);
    Open(UI::ConstGUI::revive, UI::ExtraPairs{std::string("index"), UI::ConstGUI::Revive::Endless});
    // The revive popup is a container and "index" chose its endless page, so the page is looked up
    // with TopPage and not with Top.
    ASSERT_NE(screens->TopPage<GUIReviveEndless>(), nullptr);
    Frames(50);
    Shot("run_screens_revive_endless");

    Open(UI::ConstGUI::counterDown);
    ASSERT_NE(screens->Top<GUICounterDown>(), nullptr);
    Frames(60);
    Shot("run_screens_counter_down");
}

TEST_F(RunScreensWindow, TheFriendIndicatorShowsTheFriendToReachAndTheReachedOne) {
    Configuration::SetCurrentGameMode(GameMode::Endless);
    Open(UI::ConstGUI::ingameEndless);
    GUIInGameEndless* const screen = screens->Top<GUIInGameEndless>();
    ASSERT_NE(screen, nullptr);
    // The `true` lets the search find the indicator even while it is inactive.
    auto* const friends = screen->gameObject().GetComponentInChildren<ZK::UI::UserFriendController>(true);
    ASSERT_NE(friends, nullptr);
    ZK::Facebook::TovoUserData near("near");
    near.SetHighScore(120);
    ZK::Facebook::TovoUserData far("far");
    far.SetHighScore(500);
    // The farther friend comes first on purpose of the check: the order of the list must not
    // decide who is shown.
    friends->OnFriendsData({far, near});
    // At 40 both friends are still ahead, and the one with 120 is the next to reach.
    friends->OnDistanceUpdated(40.0f);
    Frames(30);
    Shot("run_screens_friend_to_reach");
    // Captured before the distance changes, since the next update alters the indicator.
    const engine::RgbaImage toReach = backend->Capture();
    // The point works out to x 1196, y 226, near the right edge.
    EXPECT_GT(CountNear(toReach, {1280 - 24 - 60, 170 + 8 + 48}, 30, [](const glm::ivec3 c) {
                  return c.r > 220 && c.g > 220 && c.b > 220;
              }), 1500) << "the friend's picture frame";

    // 130 has passed the score of 120 but not 500, so one friend is reached and the other still
    // lies ahead.
    friends->OnDistanceUpdated(130.0f);
    Frames(12);
    Shot("run_screens_friend_reached");
    EXPECT_GT(CountNear(backend->Capture(), {1280 - 24 - 60, 170 + 150}, 40, [](const glm::ivec3 c) {
                  return c.r > 200 && c.g > 140 && c.b < 90;
              }), 300) << "the gold marker of the reached friend";
}

}  // namespace

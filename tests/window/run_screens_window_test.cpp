// The in-run screens of both modes, the revive container and the countdown, drawn by the real
// screen manager over a dark run-like backdrop.
#include <string>

#include "foundation/prefs/file_player_prefs.h"
#include "run_screens_window.h"
#include "screens/countdown/gui_counter_down.h"
#include "screens/ingame/gui_in_game_endless.h"
#include "screens/ingame/gui_in_game_missions.h"
#include "screens/revive/gui_revive_endless.h"

namespace {

class RunScreensWindow : public windowtest::RunScreensWindow {
protected:
    void SetUp() override {
        windowtest::RunScreensWindow::SetUp();
        if (!world) return;
        FilePlayerPrefs::SetFloat("HighScore", 12345.0f);
        inventory->GetConsumableProduct(ConsumableType::StartBoost)->SetStock(2.0f);
        Frames(2);
    }
};

TEST_F(RunScreensWindow, ShowsTheEndlessAndMissionHudsTheReviveAndTheCountdown) {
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
    ASSERT_NE(screens->TopPage<GUIReviveEndless>(), nullptr);
    Frames(50);
    Shot("run_screens_revive_endless");

    Open(UI::ConstGUI::counterDown);
    ASSERT_NE(screens->Top<GUICounterDown>(), nullptr);
    Frames(60);
    Shot("run_screens_counter_down");
}

}  // namespace

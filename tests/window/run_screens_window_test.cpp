// The in-run screens of both modes, the revive container and the countdown, drawn by the real
// screen manager over a dark run-like backdrop.
#include <optional>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/store/player_prefs_folder.h"
#include "engine/core/time.h"
#include "engine/rendering/camera.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/rules/tutorial_phase.h"
#include "screens/countdown/gui_counter_down.h"
#include "screens/ingame/gui_in_game_endless.h"
#include "screens/ingame/gui_in_game_missions.h"
#include "screens/register_types.h"
#include "screens/revive/gui_revive_endless.h"
#include "screens/run/run_screens.h"
#include "support/game_inventory.h"
#include "support/remote_values_fixture.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

class RunScreensWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!world) return;
        RegisterGameTypes();
        Configuration::Reset();
        Configuration::LoadValues();
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        FilePlayerPrefs::SetFloat("HighScore", 12345.0f);
        remote.emplace(*world);
        ZK::Store::TovoInventory* const inventory = test::StartGameInventory(*world);
        inventory->GetConsumableProduct(ConsumableType::StartBoost)->SetStock(2.0f);
        engine::GameObject* const camera = world->CreateGameObject("Camera");
        camera->AddComponent<engine::Camera>()->backgroundColor = {0.18f, 0.22f, 0.3f, 1.0f};
        screens.emplace(*world);
        Frames(2);
    }
    void TearDown() override {
        screens.reset();
        remote.reset();
        engine::Time::SetTimeScale(1.0f);
        Configuration::Reset();
    }
    void Open(const int id, const UI::ExtraPairs& extras = {}) {
        screens->manager().ReplaceUI(id, extras);
        Frames(12);
    }
    void Shot(const std::string& name) { EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath(name))); }

    test::PlayerPrefsFolder prefs;
    std::optional<test::ScopedRemoteValues> remote;
    std::optional<test::RunScreens> screens;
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

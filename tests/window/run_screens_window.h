/*
 * Provides the fixture that sets up the run's screens without a run. SetUp builds its parts in
 * order, from configuration through remote values and inventory to the camera and the screen
 * manager, and TearDown releases the screens first. Tests then call Open to replace the current
 * screen and Shot to save a picture.
 */
#pragma once

#include <optional>
#include <string>

#include "economy/inventory/tovo_inventory.h"
#include "economy/store/player_prefs_folder.h"
#include "engine/core/time.h"
#include "engine/rendering/camera.h"
#include "foundation/config/configuration.h"
#include "run/rules/tutorial_phase.h"
#include "screens/register_types.h"
#include "screens/run/run_screens.h"
#include "support/game_inventory.h"
#include "support/remote_values_fixture.h"
#include "window_fixture.h"

namespace windowtest {

// The run's screens in the window: the game's inventory, a finished tutorial, the built-in
// remote values and the real screen manager over a dark run-like backdrop.
class RunScreensWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // No world means that the base fixture didn't start; derived fixtures repeat this check
        // before using `screens`.
        if (!world) return;
        RegisterGameTypes();
        Configuration::Reset();
        Configuration::LoadValues();
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        remote.emplace(*world);
        inventory = test::StartGameInventory(*world);
        engine::GameObject* const camera = world->CreateGameObject("Camera");
        camera->AddComponent<engine::Camera>()->backgroundColor = {0.18f, 0.22f, 0.3f, 1.0f};
        screens.emplace(*world);
    }
    void TearDown() override {
        // The screens go before the remote values they were created after.
        screens.reset();
        remote.reset();
        // The time scale is global and would carry over into the next test if a screen had changed
        // it.
        engine::Time::SetTimeScale(1.0f);
        Configuration::Reset();
    }
    void Open(const int id, const UI::ExtraPairs& extras = {}) {
        screens->manager().ReplaceUI(id, extras);
        // Gives the new screen time to appear before the caller looks at it.
        Frames(12);
    }
    void Shot(const std::string& name) { EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath(name))); }

    test::PlayerPrefsFolder prefs;
    std::optional<test::ScopedRemoteValues> remote;
    std::optional<test::RunScreens> screens;
    ZK::Store::TovoInventory* inventory = nullptr;
};

}  // namespace windowtest

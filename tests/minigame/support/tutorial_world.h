#pragma once

#include <string>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/mesh_text.h"
#include "gui/language/components/string_tm_settings.h"
#include "minigame/input/dpad_controller.h"
#include "minigame/scene/game_manager.h"
#include "minigame/scene/prefs_manager.h"
#include "minigame/ui/dpad_tutorial_animation_controller.h"
#include "minigame/ui/hud_controller.h"
#include "minigame/ui/ui_message_window.h"
#include "minigame/support/snake_world.h"

namespace test {

// A snake world for guided runs: the scene flow with its message window, the settings, a HUD
// with a d-pad and the tutorial animator, and the tutorial not yet completed. No camera: the
// camera's moves end at once.
class TutorialWorld : public SnakeWorld {
protected:
    using DPAD = Zorvik::MiniGame::DPADController;

    TutorialWorld() {
        FilePlayerPrefs::SetInt(MiniGameTexts::kTutorialCompletedKey, 0);
        game->SetIntervalSpawnCollectableToFood(0);  // foods follow foods at once
        engine::Input::Current().SetDpi(160.0f);
        Zorvik::MiniGame::GameManager::SetAutoInit(false);
        prefsManager = Make<Zorvik::MiniGame::PrefsManager>("Prefs");
        window = world.CreateGameObject("Message");
        message = window->AddComponent<UIMessageWindow>();
        engine::GameObject* const label = world.CreateGameObject("Label");
        label->transform().SetParent(&window->transform(), false);
        label->AddComponent<engine::ui::MeshText>();
        text = label->AddComponent<StringTMSettings>();
        message->SetParts(nullptr, text);
        hud = Make<Zorvik::MiniGame::HUDController>("HUD");
        pad = Make<DPAD>("DPad");
        animator = Make<Zorvik::MiniGame::DPADTutorialAnimationController>("Hand");
        game->SetTutorialAnimator(animator);
        manager = Make<Zorvik::MiniGame::GameManager>("Flow");
        manager->SetPanel(Zorvik::MiniGame::GameManager::kPanelMessage, window);
        Steps(1);  // the flow's start: the main menu state
        DPAD::SetInputEnabled(true);
    }

    bool MessageOpen() const { return window->activeSelf(); }
    std::string Shown() const { return MessageOpen() ? text->stringId() : std::string(); }
    static std::string Id(const char* key) { return std::string("tutorial_snake_minigame_") + key + "_lbl"; }
    // Closes the open message as a tap on it does.
    void Close() { message->Close(); }
    void PressKey(const engine::KeyCode key) {
        engine::Input::Current().SetKey(key, true);
        Steps(1);
        engine::Input::Current().SetKey(key, false);
    }
    // Frames until the condition holds (game time may stand still meanwhile).
    template <class F>
    bool RunUntil(F condition, const int frames = 2000) {
        for (int i = 0; i < frames; ++i) {
            if (condition()) return true;
            Steps(1);
        }
        return condition();
    }
    PositionVector Head() const { return game->snake()->position(); }
    // From the start of a run through the count-down and the tour to the first asked move.
    void TourToPhase5() {
        StartRun();
        ASSERT_TRUE(RunUntil([&] { return MessageOpen(); }));
        ASSERT_EQ(Shown(), Id("tutorialMessageIntro"));
        for (const char* key : {"tutorialMessageLeader", "tutorialMessageGoal"}) {
            Close();
            ASSERT_EQ(Shown(), Id(key));
        }
        Close();
        ASSERT_TRUE(RunUntil([&] { return !game->initializing(); }));
    }

    Zorvik::MiniGame::PrefsManager* prefsManager = nullptr;
    engine::GameObject* window = nullptr;
    UIMessageWindow* message = nullptr;
    StringTMSettings* text = nullptr;
    Zorvik::MiniGame::HUDController* hud = nullptr;
    DPAD* pad = nullptr;
    Zorvik::MiniGame::DPADTutorialAnimationController* animator = nullptr;
    Zorvik::MiniGame::GameManager* manager = nullptr;
};

}  // namespace test

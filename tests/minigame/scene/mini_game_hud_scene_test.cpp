/*
 * Drives the authored "MiniGame" scene through its panels and checks what is shown and what a
 * press does. Both tests start with Open, which stores the tutorial flag, loads the scene and
 * steps until the state is InGame; the flag decides whether the run is guided or normal. From
 * there they look objects up by scene path, fire button handlers through Click and read the
 * outcome from the rules, the state manager and the panels. A null result from Object stands for
 * "not shown".
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "foundation/prefs/file_player_prefs.h"
#include "gui/language/components/string_tm_settings.h"
#include "minigame/input/dpad_controller.h"
#include "minigame/minigame_texts.h"
#include "minigame/register_types.h"
#include "minigame/scene/game_manager.h"
#include "minigame/state/game.h"
#include "minigame/state/game_state_manager.h"
#include "minigame/ui/hud_controller.h"
#include "screens/support/screens_world.h"

namespace {

using namespace Zorvik::MiniGame;

// The authored scene's panels: the HUD of the d-pad, the message window and the pause panel.
class MiniGameHudScene : public test::ScreensWorld {
protected:
    // Store the flag before the load, so the run finds it from its first frame. A failed ASSERT
    // here leaves only this helper; the test body still goes on.
    void Open(const bool tutorialDone) {
        FilePlayerPrefs::SetInt(MiniGameTexts::kTutorialCompletedKey, tutorialDone ? 1 : 0);
        RegisterMiniGameTypes();
        world.LoadScene("MiniGame");
        ASSERT_TRUE(StepUntil([] { return GameStateManager::state() == GameState::InGame; }, 30));
    }
    engine::GameObject* Object(const char* path) const { return world.Find(path); }
    // Fires onClick itself, so neither layout nor a pointer position plays a part, and the effect
    // can be checked on the next line without a step.
    void Click(const char* path) const {
        engine::GameObject* const object = Object(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<engine::ui::Button>()->onClick.Invoke();
    }
    Game* Rules() const { return world.FindObjectOfType<Game>(); }
};

TEST_F(MiniGameHudScene, AGuidedRunShowsTheDpadHudWithoutPauseAndOpensTheIntro) {
    Open(false);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Object(("Panels/InGame/HUD" + std::to_string(i)).c_str()), nullptr) << i;
    ASSERT_NE(Object("Panels/InGame/HUD4/DPad"), nullptr);
    EXPECT_EQ(Object("Panels/InGame/PauseButton"), nullptr) << "no pause in a guided run";
    // The count-down shows its number pictures, then the first message.
    ASSERT_TRUE(StepUntil([&] { return Object("Panels/InGame/CountNumber") != nullptr; }, 60));
    EXPECT_EQ(Object("Panels/InGame/CountNumber")->GetComponent<engine::ui::Image>()->sprite, "UI/CounterDown/Number3");
    ASSERT_TRUE(StepUntil([&] { return Object("Panels/Message") != nullptr; }, 300));
    // The label is fetched once and read again for the second message, so the window has to be
    // hidden and reused, not rebuilt, between messages.
    const auto* const label = Object("Panels/Message/Window/Text")->GetComponent<StringTMSettings>();
    EXPECT_EQ(label->stringId(), "tutorial_snake_minigame_tutorialMessageIntro_lbl");
    EXPECT_NE(Object("Panels/InGame/HUD4/Hand"), nullptr) << "the hand comes with the first message";
    // Tapping the window goes on with the tour: the camera moves to the head, then the next message.
    Click("Panels/Message/TouchArea");
    EXPECT_EQ(Object("Panels/Message"), nullptr);
    ASSERT_TRUE(StepUntil([&] { return Object("Panels/Message") != nullptr; }, 200));
    EXPECT_EQ(label->stringId(), "tutorial_snake_minigame_tutorialMessageLeader_lbl");
}

TEST_F(MiniGameHudScene, ThePadButtonsSteerAndThePauseButtonPausesANormalRun) {
    Open(true);
    // Wait for the start phase to end before steering; the assertion fails if that takes more than
    // 300 steps.
    ASSERT_TRUE(StepUntil([&] { return !Rules()->initializing(); }, 300));
    Click("Panels/InGame/HUD4/DPad/LeftButton");
    EXPECT_EQ(Rules()->nextDirection(), Direction::Left);
    ASSERT_NE(Object("Panels/InGame/PauseButton"), nullptr);
    Click("Panels/InGame/PauseButton");
    EXPECT_EQ(GameStateManager::state(), GameState::Paused);
    EXPECT_NE(Object("Panels/Pause"), nullptr);
    // Pausing hides the whole in-game panel, and the pause button with it.
    EXPECT_EQ(Object("Panels/InGame"), nullptr);
    Click("Panels/Pause/Resume");
    EXPECT_EQ(GameStateManager::state(), GameState::InGame);
}

}  // namespace

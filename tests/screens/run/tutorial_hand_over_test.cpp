// The end of the movement tutorial in the endless scene when the tutorial was started for
// another mode: the runner stops and that mode's tutorial pop-up replaces the screens.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "foundation/config/game_mode.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/screens/const_gui.h"
#include "run/rules/game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/zorvik_character.h"
#include "run_screens.h"
#include "screens_fixture.h"

namespace test {
namespace {

// One case: the mode the tutorial was started for, and the id of the screen that must end up
// current.
struct TutorialHandOver {
    GameMode tutorialMode;
    int screen;
};

class TutorialHandOverScreens : public ScreensFixture, public ::testing::WithParamInterface<TutorialHandOver> {
protected:
    // tutorialGameMode is shared by the whole process, so a test's Mission or Multiplayer would
    // carry over to the next test if it were not put back here.
    ~TutorialHandOverScreens() override { Configuration::tutorialGameMode = GameMode::Endless; }
};

TEST_P(TutorialHandOverScreens, TheMovementTutorialsEndStopsTheRunnerAndOpensTheModesPopUp) {
    const TutorialHandOver& c = GetParam();
    // The fixture's constructor has already recorded MovementTutorial as completed. Going back to
    // Board before the scene loads makes the last expectation prove that the broadcast moved the
    // value.
    Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::Board));
    Configuration::tutorialGameMode = c.tutorialMode;
    Configuration::SaveValues();
    world.LoadScene("Endless");
    Steps(4);
    const GameRules* const rules = GameRules::current();
    ASSERT_NE(rules, nullptr);
    const ZorvikCharacter* const runner = rules->character();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(runner->motor(), nullptr);
    // Checked first because a runner that never started would also pass the later check that it
    // has stopped.
    ASSERT_TRUE(runner->motor()->advancing());

    Messenger::Broadcast<TutorialPhase>(TovoEvent::TutorialEvents::BasicPhaseCompleted, TutorialPhase::MovementTutorial);
    // StepUntil tests the condition before each frame and gives up after 16 frames of 1/8 s, so
    // the pop-up has 2 s to become current.
    ASSERT_TRUE(StepUntil([&] { return screens.manager().currentGUIId() == c.screen; }, 16));
    EXPECT_FALSE(runner->motor()->advancing());
    EXPECT_EQ(Configuration::lastCompletedBasicTutorialPhase(), static_cast<int>(TutorialPhase::MovementTutorial));
}

INSTANTIATE_TEST_SUITE_P(Modes, TutorialHandOverScreens,
                         ::testing::Values(TutorialHandOver{GameMode::Mission, UI::ConstGUI::tutorialPopUpLvls},
                                           TutorialHandOver{GameMode::Multiplayer, UI::ConstGUI::tutorialPopUpMP}));

}  // namespace
}  // namespace test

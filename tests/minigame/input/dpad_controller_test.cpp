/*
 * Key presses and direct ActionMove calls are sent to a DPADController, and the outcome is read
 * from the game's next and queued directions. The run is set heading Left beforehand, so an input
 * that is ignored leaves Left in place. The four direction switches are static and shared by all
 * controllers.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "minigame/input/dpad_controller.h"
#include "minigame/support/snake_world.h"

namespace {

using engine::KeyCode;
using Zorvik::MiniGame::DPADController;

// A normal run heading Left after the start wait, so that Up, Down and the turns are all open.
class DpadInput : public test::SnakeWorld {
protected:
    void SetUp() override {
        StartedRun();
        game->SetCurrentDirection(Direction::Left);
        game->SetNextDirection(Direction::Left);
        pad = Make<DPADController>("DPad");
        // The switches belong to the class, so they are turned on here and no test depends on what
        // an earlier one left.
        DPADController::SetInputEnabled(true);
    }
    // All the keys go down before the one frame, so the controller meets them together. They are
    // let go afterwards without a further frame.
    void Press(std::initializer_list<KeyCode> keys) {
        engine::Input& input = engine::Input::Current();
        for (const KeyCode key : keys) input.SetKey(key, true);
        world.Step(kFrame);
        for (const KeyCode key : keys) input.SetKey(key, false);
    }

    DPADController* pad = nullptr;
};

TEST_F(DpadInput, KeysCountInTheOrderWSDAOnePerFrame) {
    Press({KeyCode::S, KeyCode::W, KeyCode::D});
    // S comes first in the list, yet W wins: the controller's order decides, not the order of
    // pressing.
    EXPECT_EQ(game->nextDirection(), Direction::Up);
    EXPECT_EQ(game->queuedDirection(), Direction::None) << "D went down in the same frame";
}

TEST_F(DpadInput, ASwitchedOffDirectionDoesNothingFromButtonsOrKeys) {
    // The third switch is the one for Up. Down, the fourth, stays on and is used below to show
    // that the others still work.
    DPADController::SetEnabled(true, true, false, true);
    Press({KeyCode::W});
    pad->ActionMove(std::string("Up"));
    EXPECT_EQ(game->nextDirection(), Direction::Left);
    pad->ActionMove(std::string("Down"));
    EXPECT_EQ(game->nextDirection(), Direction::Down);
}

TEST_F(DpadInput, OnlyTheFourDirectionNamesMove) {
    // Case matters, as "down" is refused. TurnLeft is a real Direction but is refused too, both as
    // a name here and as a value below.
    for (const char* name : {"down", "Back", "", "TurnLeft"}) pad->ActionMove(std::string(name));
    pad->ActionMove(Direction::TurnLeft);
    EXPECT_EQ(game->nextDirection(), Direction::Left);
}

TEST_F(DpadInput, InputEnabledSetsAllFourSwitches) {
    DPADController::SetInputEnabled(false);
    EXPECT_FALSE(DPADController::leftEnabled() || DPADController::rightEnabled() || DPADController::upEnabled() ||
                 DPADController::downEnabled());
    DPADController::SetInputEnabled(true);
    EXPECT_TRUE(DPADController::leftEnabled() && DPADController::rightEnabled() && DPADController::upEnabled() &&
                DPADController::downEnabled());
}

}  // namespace

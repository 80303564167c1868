#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "minigame/input/swipe_v2_controller.h"
#include "minigame/support/snake_world.h"

namespace {

using Zorvik::MiniGame::SwipeV2Controller;

// 160 dpi: 0.2 cm is about 12.6 pixels.
class SwipeV2 : public test::SnakeWorld {
protected:
    void SetUp() override {
        input.SetDpi(160.0f);
        StartedRun();
        Make<SwipeV2Controller>("Swipe");
    }
    void Frame() { world.Step(kFrame); }

    engine::Input& input = engine::Input::Current();
};

TEST_F(SwipeV2, AShortSwipeEndsInNoneOnRelease) {
    game->SetCurrentDirection(Direction::Left);
    game->SetNextDirection(Direction::Left);
    input.BeginTouch(0, {100, 100});
    Frame();
    input.MoveTouch(0, {100, 112});  // 0.19 cm
    Frame();
    EXPECT_EQ(game->nextDirection(), Direction::Left);
    input.EndTouch(0);
    Frame();
    EXPECT_EQ(game->nextDirection(), Direction::Left);
    EXPECT_EQ(game->queuedDirection(), Direction::None);
}

TEST_F(SwipeV2, OneTouchGivesTwoTurnsAndNoThird) {
    // Heading Down: right, then up from where the first turn was taken, then left again.
    input.BeginTouch(0, {100, 100});
    Frame();
    input.MoveTouch(0, {140, 100});
    Frame();
    EXPECT_EQ(game->nextDirection(), Direction::Right);
    input.MoveTouch(0, {140, 140});
    Frame();
    EXPECT_EQ(game->queuedDirection(), Direction::Up);
    StepSnake();
    input.MoveTouch(0, {100, 140});
    Frame();
    EXPECT_EQ(game->queuedDirection(), Direction::None) << "a third change in the same touch";
    input.EndTouch(0);
    Frame();
    // A new touch starts a new gesture.
    StepSnake();
    input.BeginTouch(0, {100, 100});
    Frame();
    input.MoveTouch(0, {60, 100});
    Frame();
    EXPECT_NE(game->nextDirection(), game->currentDirection());
}

TEST_F(SwipeV2, ARefusedDirectionIsTriedAgainFromTheSameStart) {
    // Heading Down, a swipe down is refused; turning it to the right is then taken.
    input.BeginTouch(0, {100, 200});
    Frame();
    input.MoveTouch(0, {100, 150});
    Frame();
    EXPECT_EQ(game->nextDirection(), Direction::Down);
    input.MoveTouch(0, {160, 190});
    Frame();
    EXPECT_EQ(game->nextDirection(), Direction::Right);
}

}  // namespace

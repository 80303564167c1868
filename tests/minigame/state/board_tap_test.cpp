/*
 * Checks how a tap on the board becomes the snake's next direction. The tests put the game into a
 * started run, set or provoke the situation, send a world position to OnInGameTouch and read
 * nextDirection. While the snake is moving only the offset across its line counts; without a
 * direction the longer axis decides; while it is dying the tap does nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigame/support/snake_world.h"

namespace {

using Zorvik::MiniGame::Direction;

// A normal run after the start wait; the head stands on (7, 8), at world (7, 0, 8).
struct TapCase {
    const char* name;
    Direction current;
    // Offset of the tap from the head: dz 0.5 means a tap at z 8.5.
    float dx;
    float dz;
    Direction nextAfter;
};

class BoardTap : public test::SnakeWorld, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BoardTap, TurnsTowardTheTappedPointAcrossTheLine) {
    const TapCase& c = GetParam();
    StartedRun();
    // Current and next start out equal, so an ignored tap shows as an unchanged next direction.
    game->SetCurrentDirection(c.current);
    game->SetNextDirection(c.current);
    game->OnInGameTouch({7.0f + c.dx, 0.0f, 8.0f + c.dz});
    EXPECT_EQ(game->nextDirection(), c.nextAfter);
}

// The offset across the line must be at least 0.5, half a cell. Heading Down, dx -0.49 is ignored
// and 0.5 turns Right; the 4 units along the line play no part in either case.
INSTANTIATE_TEST_SUITE_P(
    Taps, BoardTap,
    ::testing::Values(TapCase{"SidewaysNearIgnored", Direction::Left, 3.0f, 0.4f, Direction::Left},
                      TapCase{"SidewaysAtHalfTurnsUp", Direction::Left, 3.0f, 0.5f, Direction::Up},
                      TapCase{"SidewaysBelowTurnsDown", Direction::Right, -2.0f, -0.5f, Direction::Down},
                      TapCase{"DownNearIgnored", Direction::Down, -0.49f, 4.0f, Direction::Down},
                      TapCase{"DownRightTurnsRight", Direction::Down, 0.5f, -4.0f, Direction::Right},
                      TapCase{"UpLeftTurnsLeft", Direction::Up, -1.0f, 0.0f, Direction::Left}),
    [](const auto& info) { return std::string(info.param.name); });

struct StartTapCase {
    const char* name;
    float dx;
    float dz;
    Direction nextAfter;
};

class BoardTapAtStart : public test::SnakeWorld, public ::testing::WithParamInterface<StartTapCase> {};

// No direction yet (a guided run before its first move): the longer axis first, then the other.
TEST_P(BoardTapAtStart, TriesTheLongerAxisFirst) {
    const StartTapCase& c = GetParam();
    StartedRun();
    game->SetCurrentDirection(Direction::None);
    game->SetNextDirection(Direction::None);
    game->OnInGameTouch({7.0f + c.dx, 0.0f, 8.0f + c.dz});
    EXPECT_EQ(game->nextDirection(), c.nextAfter);
}

// For (1, -2) the vertical offset is longer and negative, giving Down. At (-1, 1) both are 1, and
// the tie goes to the vertical axis: Up.
INSTANTIATE_TEST_SUITE_P(Taps, BoardTapAtStart,
                         ::testing::Values(StartTapCase{"Horizontal", 2.0f, 1.0f, Direction::Right},
                                           StartTapCase{"Vertical", 1.0f, -2.0f, Direction::Down},
                                           StartTapCase{"TieIsVertical", -1.0f, 1.0f, Direction::Up}),
                         [](const auto& info) { return std::string(info.param.name); });

class BoardTapWhileDying : public test::SnakeWorld {};

TEST_F(BoardTapWhileDying, IsIgnored) {
    StartedRun();
    // The cell straight below the head at (7, 8), so a single step runs the snake into it.
    Put({7, 7}, Code::Obstacle, nullptr);
    StepSnake();
    ASSERT_TRUE(game->suiciding());
    const Direction before = game->nextDirection();
    // Five units to the right of the head would turn a snake heading Down to the Right, so only
    // the dying state can explain that nothing changes.
    game->OnInGameTouch({12.0f, 0.0f, 8.0f});
    EXPECT_EQ(game->nextDirection(), before);
}

}  // namespace

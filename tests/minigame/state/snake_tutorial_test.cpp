/*
 * Drives the guided snake run from its start to completion and checks the phase, the shown
 * message, the accepted directions and the time scale at each stop. The normal path goes through
 * phases 0, 5, 6, 10 and 99; missing the turn goes through 7 and 8, and a crash in free play
 * through 11, 12 or 15. Input comes as key presses, touches or direct TrySwipe calls, and RunUntil
 * then steps frames until the rules reach the expected state. Board cells are addressed as
 * gameMatrix()[x][y], so a PositionVector (4, 3) is gameMatrix()[4][3].
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "minigame/input/swipe_v2_controller.h"
#include "minigame/support/tutorial_world.h"

namespace {

using engine::KeyCode;
using Zorvik::MiniGame::Direction;
using Zorvik::MiniGame::PositionVector;

class SnakeTutorial : public test::TutorialWorld {
protected:
    // Steers with the d-pad keys: waits for the head to reach the cell, then presses the key.
    void TurnAt(const PositionVector& cell, const KeyCode key) {
        // A failed ASSERT leaves only this helper, not the calling test: the key is then not
        // pressed and the test goes on to its next check.
        ASSERT_TRUE(RunUntil([&] { return Head() == cell; })) << cell.x << "," << cell.y;
        PressKey(key);
    }
};

// No frame is stepped after StartRun, so these checks show that the state change alone lays out
// the board and hides the pause.
TEST_F(SnakeTutorial, SetUpPlacesTheFixedFoodAndObstaclesAndHidesThePause) {
    StartRun();
    EXPECT_TRUE(game->tutorialMode());
    EXPECT_EQ(game->tutorialPhase(), 0);
    EXPECT_EQ(game->gameMatrix()[4][3].code, Code::Food);
    EXPECT_EQ(game->gameMatrix()[12][3].code, Code::Obstacle);
    EXPECT_EQ(game->gameMatrix()[4][10].code, Code::Obstacle);
    // The fixture sets the obstacle number to 0, so the two counted here are the tutorial's own,
    // at (12, 3) and (4, 10).
    EXPECT_EQ(CountOnBoard(Code::Obstacle), 2);
    EXPECT_EQ(game->gameMatrix()[12][3].gameObject->name(), "Obstacle") << "the copy's suffix is cut";
    EXPECT_GE(game->gameMatrix()[12][3].gameObject->transform().position().y, 15.0f);
    EXPECT_FALSE(hud->pauseEnabled());
    EXPECT_EQ(game->nextDirection(), Direction::None);
}

// The route is Down column 7 to (7, 3), Left to the food at (4, 3), Up to (4, 8), Left to (3, 8),
// then over row 9 and Down to (7, 7). Each leg starts from the cell where the previous one ended,
// so a changed food cell means new turns after it.
TEST_F(SnakeTutorial, TheGuidedRunWithTheDpadReachesCompletion) {
    TourToPhase5();
    EXPECT_EQ(game->tutorialPhase(), 5);
    EXPECT_EQ(Shown(), Id("tutorialMessageMovementPad"));
    EXPECT_FALSE(DPAD::leftEnabled());
    EXPECT_TRUE(DPAD::downEnabled());
    // Only Down is taken, and it closes the pad's message.
    EXPECT_FALSE(game->TrySwipe(Direction::Left));
    // A refused swipe must also leave nextDirection alone; the A key below checks the same through
    // the pad.
    EXPECT_FALSE(game->TrySwipe(Direction::Right));
    PressKey(KeyCode::A);
    EXPECT_EQ(game->nextDirection(), Direction::None);
    PressKey(KeyCode::S);
    EXPECT_EQ(game->nextDirection(), Direction::Down);
    EXPECT_FALSE(MessageOpen());
    // At (7, 3) the guide asks for Left.
    ASSERT_TRUE(RunUntil([&] { return Head() == PositionVector(7, 3); }));
    EXPECT_EQ(game->tutorialPhase(), 6);
    EXPECT_TRUE(DPAD::leftEnabled());
    EXPECT_FALSE(DPAD::downEnabled());
    EXPECT_FALSE(game->TrySwipe(Direction::Up));
    PressKey(KeyCode::A);
    // The first food at (4, 3): free play, time stops for the message.
    ASSERT_TRUE(RunUntil([&] { return game->points() == 1; }));
    EXPECT_EQ(game->tutorialPhase(), 10);
    // The point is counted before the time stops, so the test waits for both the stop and the
    // message instead of reading them right after the food.
    ASSERT_TRUE(RunUntil([&] { return engine::Time::timeScale() == 0.0f && MessageOpen(); }));
    EXPECT_EQ(Shown(), Id("tutorialMessageGrabSecond"));
    EXPECT_EQ(game->gameMatrix()[3][8].code, Code::Food);
    Close();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(DPAD::upEnabled() && DPAD::downEnabled() && DPAD::leftEnabled() && DPAD::rightEnabled());
    ASSERT_NE(game->charArrowGuide(), nullptr);
    // Up column 4, Left onto (3, 8): the second food.
    PressKey(KeyCode::W);
    TurnAt({4, 8}, KeyCode::A);
    ASSERT_TRUE(RunUntil([&] { return game->points() == 2 && MessageOpen(); }));
    EXPECT_EQ(Shown(), Id("tutorialMessageGrabThird"));
    EXPECT_EQ(game->tutorialPhase(), 10);
    EXPECT_EQ(game->gameMatrix()[7][7].code, Code::Food);
    ASSERT_TRUE(RunUntil([&] { return engine::Time::timeScale() == 0.0f; })) << "half a step later";
    Close();
    // Around to (7, 7): the third food ends the guide.
    PressKey(KeyCode::W);
    TurnAt({3, 9}, KeyCode::D);
    TurnAt({7, 9}, KeyCode::S);
    ASSERT_TRUE(RunUntil([&] { return game->points() == 3 && MessageOpen(); }));
    EXPECT_EQ(Shown(), Id("tutorialMessageFinished"));
    // Phase 99 is not yet the end: tutorial mode stays on while the last message is open. Closing
    // it ends the mode, gives the pause back, restarts time and stores the completed flag.
    EXPECT_EQ(game->tutorialPhase(), 99);
    EXPECT_TRUE(game->tutorialMode());
    ASSERT_TRUE(RunUntil([&] { return engine::Time::timeScale() == 0.0f; }));
    Close();
    EXPECT_FALSE(game->tutorialMode());
    EXPECT_TRUE(hud->pauseEnabled());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(FilePlayerPrefs::GetInt(MiniGameTexts::kTutorialCompletedKey, 0), 1);
    EXPECT_FALSE(Zorvik::MiniGame::PrefsManager::IsModeTutorial());
}

// The missed turn at (7, 3) lets the snake run on to (7, 1), the last playing row. Closing the
// message there leads to phase 7, which takes Left, and phase 8 at (4, 1), which takes Up; two
// cells further is the food at (4, 3) and free play in phase 10.
TEST_F(SnakeTutorial, RunningPastTheTurnFallsBackToLeftThenUpBelowTheFood) {
    TourToPhase5();
    PressKey(KeyCode::S);
    ASSERT_TRUE(RunUntil([&] { return game->tutorialPhase() == 6; }));
    // No turn: the snake stops at the edge, the guide explains and asks for Left again.
    ASSERT_TRUE(RunUntil([&] { return MessageOpen(); }));
    EXPECT_EQ(Shown(), Id("tutorialMessageFalling"));
    EXPECT_EQ(Head(), PositionVector(7, 1));
    EXPECT_FALSE(game->gameOver());
    // Time stands still here, yet RunUntil can go on because it counts frames, not game time.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    Close();
    EXPECT_EQ(game->tutorialPhase(), 7);
    EXPECT_FALSE(game->TrySwipe(Direction::Right));
    PressKey(KeyCode::A);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    // Along row 1 under the food: Up only.
    ASSERT_TRUE(RunUntil([&] { return game->tutorialPhase() == 8; }));
    EXPECT_EQ(Head(), PositionVector(4, 1));
    EXPECT_TRUE(DPAD::upEnabled());
    EXPECT_FALSE(DPAD::leftEnabled());
    PressKey(KeyCode::W);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return game->points() == 1; }));
    EXPECT_EQ(game->tutorialPhase(), 10);
}

// Unlike the pad run, where phase 5 is reached with its message still open, this layout stays in
// phase 0 until the movement message is closed. TourToPhase5 is therefore not used and the
// messages are closed one by one.
TEST_F(SnakeTutorial, TheSwipeLayoutMovesThroughTheSamePhases) {
    prefsManager->SetControl(0);
    Make<Zorvik::MiniGame::SwipeV2Controller>("Swipe");
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return MessageOpen(); }));
    // The three closes take away the intro, leader and goal messages, which leaves the movement
    // message as the fourth.
    for (int i = 0; i < 3; ++i) Close();
    EXPECT_EQ(Shown(), Id("tutorialMessageMovement"));
    EXPECT_EQ(game->tutorialPhase(), 0) << "phase 5 begins when the message is closed";
    Close();
    EXPECT_EQ(game->tutorialPhase(), 5);
    ASSERT_TRUE(RunUntil([&] { return !game->initializing(); }));
    engine::Input& input = engine::Input::Current();
    // Begin, move and end each get a frame of their own, so the controller sees the touch in three
    // separate states.
    const auto swipe = [&](const glm::vec2 from, const glm::vec2 to) {
        input.BeginTouch(0, from);
        Steps(1);
        input.MoveTouch(0, to);
        Steps(1);
        input.EndTouch(0);
        Steps(1);
    };
    swipe({200, 300}, {200, 200});  // downward on screen
    EXPECT_EQ(game->nextDirection(), Direction::Down);
    // The swipe to the left has to wait for phase 6, because phase 5 takes Down alone.
    ASSERT_TRUE(RunUntil([&] { return game->tutorialPhase() == 6; }));
    swipe({200, 300}, {100, 300});
    ASSERT_TRUE(RunUntil([&] { return game->points() == 1; }));
    EXPECT_EQ(game->tutorialPhase(), 10);
}

// A crash in free play: the snake stands at (7, 7) after heading Down into (7, 6).
struct WayOutCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<PositionVector> blocked;  // besides (7, 6)
    int phase;                            // 0: no way out
    // May be empty only with phase 0, since the test swipes to the first entry in the other cases.
    std::vector<Direction> accepted;
};

class SnakeWayOut : public SnakeTutorial, public ::testing::WithParamInterface<WayOutCase> {};

// Starts free play by setting phase 10 directly, walls in the cell (7, 7) and lets the snake run
// into (7, 6). With (6, 7) blocked too, the left side is shut, so closing the crash message gives
// phase 12 and Right alone.
TEST_P(SnakeWayOut, OffersOnlyTheFreeDirections) {
    const WayOutCase& c = GetParam();
    TourToPhase5();
    game->SetTutorialPhase(10);
    // The obstacles are codes in the matrix with no object behind them, which is enough for the
    // rules to count the cell as blocked.
    for (const PositionVector& cell : c.blocked) Put(cell, Code::Obstacle, nullptr);
    Put({7, 6}, Code::Obstacle, nullptr);
    ASSERT_TRUE(game->TrySwipe(Direction::Down));
    // The tour leaves the pad's message open, so an open window alone would not prove the crash;
    // the message id has to match as well.
    ASSERT_TRUE(RunUntil([&] { return MessageOpen() && Shown() == Id("tutorialMessageCrashing"); }));
    EXPECT_EQ(Head(), PositionVector(7, 7));
    Close();
    // With both sides blocked, closing the message starts the game over instead of asking for a
    // move.
    if (c.phase == 0) {
        EXPECT_TRUE(game->suiciding());
        EXPECT_EQ(states->state(), GameState::PreGameOver);
        EXPECT_TRUE(game->tutorialMode()) << "the tutorial stays unfinished";
        return;
    }
    EXPECT_EQ(game->tutorialPhase(), c.phase);
    // Walks through all four directions, so a button wrongly left on fails just like a missing
    // one. Up is in no accepted list, as the snake's own line lies there.
    for (const Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down}) {
        const bool offered = std::ranges::find(c.accepted, d) != c.accepted.end();
        EXPECT_EQ(d == Direction::Left ? DPAD::leftEnabled()
                  : d == Direction::Right ? DPAD::rightEnabled()
                  : d == Direction::Up    ? DPAD::upEnabled()
                                          : DPAD::downEnabled(),
                  offered);
    }
    EXPECT_FALSE(game->TrySwipe(Direction::Up)) << "never back into the line";
    // One accepted move is enough to return to free play, with the time running and the pad's
    // other buttons back.
    ASSERT_TRUE(game->TrySwipe(c.accepted.front()));
    EXPECT_EQ(game->tutorialPhase(), 10);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(DPAD::upEnabled() && DPAD::leftEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Crash, SnakeWayOut,
    ::testing::Values(WayOutCase{"LeftOrRight", {}, 15, {Direction::Left, Direction::Right}},
                      WayOutCase{"RightOnly", {{6, 7}}, 12, {Direction::Right}},
                      WayOutCase{"LeftOnly", {{8, 7}}, 11, {Direction::Left}},
                      WayOutCase{"None", {{6, 7}, {8, 7}}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

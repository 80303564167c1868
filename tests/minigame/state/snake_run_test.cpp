/*
 * Checks how a snake run starts, steps, takes input, grows, changes speed and ends. StartRun lays
 * out a run that is still in its start wait, PassStartWait gets past that wait, and StartedRun
 * gives a run that is ready to step. From there tests set directions or place items through the
 * fixture, advance by frames or by whole steps, and read the snake's nodes, the directions and the
 * global game state. Positions are mostly taken relative to the start cell; heading Down lowers y,
 * and the line trails behind at higher y.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/math/animation_curve.h"
#include "minigame/support/snake_world.h"

namespace {

using Zorvik::MiniGame::Direction;
using Zorvik::MiniGame::Follower;
using Zorvik::MiniGame::PositionVector;

class SnakeRun : public test::SnakeWorld {
protected:
    PositionVector Start() const { return game->startPosition(); }
};

TEST_F(SnakeRun, AFreshRunLaysOutThreeJoinedCharactersHeadingDown) {
    StartRun();
    const PositionVector s = Start();
    EXPECT_EQ(Cells(), (std::vector<PositionVector>{{s.x, s.y}, {s.x, s.y + 1}, {s.x, s.y + 2}}));
    for (int i = 0; i < 3; ++i) {
        const auto* const node = game->snake()->GetNode(i);
        EXPECT_TRUE(node->initialized());
        ASSERT_NE(node->gameObject(), nullptr);
        EXPECT_NE(node->gameObject()->GetComponent<Follower>(), nullptr);
        // Board Down is world -z, so a forward z of -1 means the character looks the way it moves.
        EXPECT_NEAR(node->gameObject()->transform().forward().z, -1.0f, 1e-5f) << "facing world back";
    }
    EXPECT_EQ(game->currentDirection(), Direction::Down);
    EXPECT_EQ(game->nextDirection(), Direction::Down);
    EXPECT_FLOAT_EQ(game->moveRate(), 0.255f);
    EXPECT_EQ(CountOnBoard(Code::Food), 1) << "the first food is placed at the start";
    // The border of a 15 by 15 board has 4 * 14 = 56 cells.
    EXPECT_EQ(CountOnBoard(Code::Limit), 56);
    EXPECT_EQ(game->coins(), 0);
    EXPECT_EQ(game->collectableGrabbed().size(), 4u);
}

// The state handler is on only while the component is enabled.
TEST_F(SnakeRun, ADisabledGameLaysOutNoRunUntilItIsEnabledAgain) {
    game->SetEnabled(false);
    StartRun();
    // No run was laid out, so there is no snake object at all, not just an empty one.
    EXPECT_EQ(game->snake(), nullptr);
    EXPECT_EQ(CountOnBoard(Code::Food), 0);
    game->SetEnabled(true);
    StartRun();
    ASSERT_NE(game->snake(), nullptr);
    EXPECT_EQ(game->snake()->NodeCount(), 3);
}

TEST_F(SnakeRun, NoStepIsTakenBeforeTheStartWaitThenOneEveryStepInterval) {
    StartRun();
    // A food left on the path would be eaten and add a fourth character, and the exact list of
    // cells at the end would no longer match.
    ClearItems();
    const PositionVector s = Start();
    Steps(131);  // just under 2.2 s of real time
    EXPECT_TRUE(game->initializing());
    EXPECT_EQ(game->snake()->position(), s);
    PassStartWait();
    // One frame short of the interval the head has not moved, and the next frame moves it, so the
    // first step comes a full interval after the wait.
    Steps(FramesPerStep() - 1);
    EXPECT_EQ(game->snake()->position(), s);
    Steps(1);
    EXPECT_EQ(game->snake()->position(), PositionVector(s.x, s.y - 1));
    StepSnake();
    EXPECT_EQ(Cells(), (std::vector<PositionVector>{{s.x, s.y - 2}, {s.x, s.y - 1}, {s.x, s.y}}));
}

TEST_F(SnakeRun, ATutorialRunStepsSlowerAndTakesNoInputWhileStarting) {
    // The stored flag has to be cleared before StartRun, since the run takes its tutorial rate,
    // direction and obstacles as it starts. The rate is 1.5 times the usual 0.255.
    FilePlayerPrefs::SetInt(MiniGameTexts::kTutorialCompletedKey, 0);
    StartRun();
    EXPECT_TRUE(game->tutorialMode());
    EXPECT_FLOAT_EQ(game->moveRate(), 0.3825f);
    EXPECT_EQ(game->nextDirection(), Direction::None);
    EXPECT_FALSE(game->TrySwipe(Direction::Left));
    EXPECT_EQ(CountOnBoard(Code::Obstacle), 2) << "only the two fixed obstacles of the guide";
}

// One input with the direction state before and after it. The return value and the state are
// checked separately because they can disagree: in the start wait a TurnLeft while heading Down
// returns false and still changes next to Right.
struct SwipeCase {
    const char* name;
    bool starting;  // during the start wait
    Direction current;
    Direction next;
    Direction queued;
    Direction input;
    bool taken;
    Direction nextAfter;
    Direction queuedAfter;
};

class SwipeTable : public SnakeRun, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(SwipeTable, TakesOrRefusesTheInput) {
    const SwipeCase& c = GetParam();
    StartRun();
    if (!c.starting) PassStartWait();
    // The state is written directly, so a row can begin from combinations that would take several
    // inputs to reach.
    game->SetCurrentDirection(c.current);
    game->SetNextDirection(c.next);
    game->SetQueuedDirection(c.queued);
    EXPECT_EQ(game->TrySwipe(c.input), c.taken);
    EXPECT_EQ(game->nextDirection(), c.nextAfter);
    EXPECT_EQ(game->queuedDirection(), c.queuedAfter);
}

constexpr Direction L = Direction::Left, R = Direction::Right, U = Direction::Up, D = Direction::Down,
                    TL = Direction::TurnLeft, TR = Direction::TurnRight, N = Direction::None, B = Direction::Back;

// Turns are relative to next, not current: with current Right and next Up pending, TurnLeft means
// Left and goes to queued. In the start wait a turn that would give Up is refused, as for
// TurnRight from Left. While playing, a pending turn also shifts the axis check to next, so Down
// is refused after Up even though the snake still moves Right.
INSTANTIATE_TEST_SUITE_P(
    Inputs, SwipeTable,
    ::testing::Values(
        // Choosing the start direction (the snake heads Down).
        SwipeCase{"start_up_refused", true, D, D, N, U, false, D, N},
        SwipeCase{"start_none_refused", true, D, D, N, N, false, D, N},
        SwipeCase{"start_down_again_refused", true, D, D, N, D, false, D, N},
        SwipeCase{"start_left_taken", true, D, D, N, L, true, L, N},
        SwipeCase{"start_right_taken", true, D, D, N, R, true, R, N},
        SwipeCase{"start_turn_left_from_down", true, D, D, N, TL, false, R, N},
        SwipeCase{"start_turn_right_from_down", true, D, D, N, TR, false, L, N},
        SwipeCase{"start_turn_left_from_up", true, D, U, N, TL, false, L, N},
        SwipeCase{"start_turn_right_from_left_refused", true, D, L, N, TR, false, L, N},
        SwipeCase{"start_turn_left_from_right_refused", true, D, R, N, TL, false, R, N},
        SwipeCase{"start_turn_left_from_left", true, D, L, N, TL, false, D, N},
        // Playing: no turn pending writes next, a pending turn writes queued.
        SwipeCase{"same_as_current_refused", false, R, R, N, R, false, R, N},
        SwipeCase{"reverse_refused", false, R, R, N, L, false, R, N},
        SwipeCase{"across_taken", false, R, R, N, U, true, U, N},
        SwipeCase{"back_refused_on_an_axis", false, U, U, N, B, false, U, N},
        SwipeCase{"pending_same_axis_as_next_refused", false, R, U, N, D, false, U, N},
        SwipeCase{"pending_across_next_queued", false, R, U, N, L, true, U, L},
        SwipeCase{"pending_equal_to_queued_refused", false, R, U, L, L, false, U, L},
        SwipeCase{"none_refused", false, R, R, N, N, false, R, N},
        SwipeCase{"turn_left_of_right", false, R, R, N, TL, true, U, N},
        SwipeCase{"turn_left_of_down", false, D, D, N, TL, true, R, N},
        SwipeCase{"turn_left_of_back", false, B, B, N, TL, true, D, N},
        SwipeCase{"turn_right_of_up", false, U, U, N, TR, true, R, N},
        SwipeCase{"turn_right_of_right", false, R, R, N, TR, true, D, N},
        SwipeCase{"turn_pending_goes_to_queued", false, R, U, N, TL, true, U, L},
        SwipeCase{"current_none_takes_anything_else", false, N, N, N, D, true, D, N}),
    [](const ::testing::TestParamInfo<SwipeCase>& info) { return std::string(info.param.name); });

TEST_F(SnakeRun, AStartTurnFacesTheHeadAtOnce) {
    StartRun();
    ASSERT_TRUE(game->TrySwipe(Direction::Left));
    // One step interval is much shorter than the start wait, so the head has to turn before the
    // snake takes a step.
    Steps(FramesPerStep() + 1);
    EXPECT_NEAR(game->snake()->GetNode(0)->gameObject()->transform().forward().x, -1.0f, 1e-4f);
}

TEST_F(SnakeRun, ThreeInputsWithinOneStepTurnUpThenLeft) {
    StartRun();
    ClearItems();
    ASSERT_TRUE(game->TrySwipe(Direction::Right));
    PassStartWait();
    StepSnake();
    const PositionVector s = game->snake()->position();
    ASSERT_EQ(s, PositionVector(Start().x + 1, Start().y));
    // The snake moves Right, so Up becomes next, Down is refused as the reverse of the pending Up,
    // and Left is queued behind it. Without the queue Left would be the reverse of the current
    // direction and be lost. From a start at (7, 8) the head goes (8, 8), (8, 9), (7, 9); the last
    // cell was part of the line but has been left by then.
    EXPECT_TRUE(game->TrySwipe(Direction::Up));
    EXPECT_FALSE(game->TrySwipe(Direction::Down));
    EXPECT_TRUE(game->TrySwipe(Direction::Left));
    StepSnake();
    EXPECT_EQ(game->snake()->position(), PositionVector(s.x, s.y + 1));
    StepSnake();
    EXPECT_EQ(game->snake()->position(), PositionVector(s.x - 1, s.y + 1));
    EXPECT_EQ(game->previousDirection(), Direction::Up);
    EXPECT_FALSE(game->suiciding());
}

TEST_F(SnakeRun, TheHeadMayEnterOnlyTheCellItsTailIsLeaving) {
    StartedRun();
    const PositionVector s = Start();
    EXPECT_TRUE(game->CanMove(s.x, s.y + 2)) << "the tail leaves its cell in the same step";
    EXPECT_FALSE(game->CanMove(s.x, s.y + 1));
    EXPECT_FALSE(game->CanMove(0, 5));
    Put({3, 3}, Code::Obstacle, nullptr);
    EXPECT_FALSE(game->CanMove(3, 3));
    Put({4, 4}, Code::Bomb, nullptr);
    EXPECT_TRUE(game->CanMove(4, 4)) << "items never block";
    // This asks only whether the snake stands on the cell, so the tail's cell counts here although
    // CanMove lets the head in.
    EXPECT_TRUE(game->CheckSnakePosition(s.x, s.y + 2));
    EXPECT_FALSE(game->CheckSnakePosition(s.x, s.y + 3));
}

TEST_F(SnakeRun, AnEatenCharacterWaitsHoppingUntilTheLinePassesThenJoins) {
    StartedRun();
    const PositionVector s = Start();
    engine::GameObject* const food = PutFood({s.x, s.y - 1});
    std::vector<int> counts;
    Game::OnCharacterUpdated().Add(Callback<int>::Bind(&counts, [&counts](int points) { counts.push_back(points); }));
    StepSnake();
    EXPECT_EQ(game->points(), 1);
    EXPECT_EQ(counts, std::vector<int>{1});
    EXPECT_EQ(game->coins(), Game::kCoinsNumberByFood);
    ASSERT_EQ(game->snake()->NodeCount(), 4);
    EXPECT_FALSE(game->snake()->GetNode(3)->initialized());
    EXPECT_EQ(game->snake()->GetNode(3)->gameObject(), food);
    EXPECT_NE(food->GetComponent<Follower>(), nullptr);
    EXPECT_EQ(game->gameMatrix()[s.x][s.y - 1].code, Code::Empty);
    EXPECT_EQ(game->snake()->UninitializedNodeCount(), 1);
    EXPECT_TRUE(game->CanMove(s.x, s.y + 1)) << "the waiting node blocks nothing; the old tail leaves";
    // The food was at one cell below the start. After the first step the head is on that cell,
    // after two more the tail is, and only the next step clears it so that the waiting character
    // can join as the new last one.
    StepSnake(2);
    EXPECT_FALSE(game->snake()->GetNode(3)->initialized()) << "still hopping where it was eaten";
    StepSnake();
    EXPECT_TRUE(game->snake()->GetNode(3)->initialized()) << "the line reached its cell";
    EXPECT_EQ(game->snake()->GetNode(3)->position(), PositionVector(s.x, s.y - 1));
    EXPECT_EQ(static_cast<int>(game->guideList().size()), 0) << "the test scene has no trail template";
}

TEST_F(SnakeRun, TheStepIntervalStaysBetweenItsClamps) {
    StartedRun();
    // A curve of full weight: every food takes one whole increment off.
    game->SetSpeedCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f));
    // A whole increment is 0.1, so 0.15 would fall to 0.05 and is held at the minimum. With the
    // curve at 0.5 a food takes off half of that, from 0.25 to 0.2.
    game->SetMoveRate(0.15f);
    PutFood({Start().x, Start().y - 1});
    StepSnake();
    EXPECT_FLOAT_EQ(game->moveRate(), game->minMoveRate()) << "never faster than the fastest rate";
    game->SetSpeedCurve(engine::AnimationCurve::Constant(0.0f, 1.0f, 0.5f));
    game->SetMoveRate(0.25f);
    PutFood({Start().x, Start().y - 3});
    StepSnake(2);
    EXPECT_FLOAT_EQ(game->moveRate(), 0.2f) << "weighted by the curve";
    const PositionVector head = game->snake()->position();
    Put({head.x, head.y - 1}, Code::Ice, nullptr);
    game->SetMoveRate(0.29f);
    StepSnake();
    EXPECT_FLOAT_EQ(game->moveRate(), game->startMoveRate()) << "ice never slows past the start rate";
}

TEST_F(SnakeRun, AnEdgeCrashDropsOneCharacterPerStepAndEndsOneSecondAfterTheLast) {
    StartedRun();
    std::vector<GameState> seen;
    // Listening starts after the run has begun, so the list holds only the changes caused by the
    // crash.
    ListenStates(seen);
    const PositionVector s = Start();
    StepSnake(s.y - 1);  // the head reaches row 1
    ASSERT_EQ(game->snake()->position(), PositionVector(s.x, 1));
    // Taken before the crash, because the first dying step removes the head's node and the object
    // could not be reached through the snake afterwards.
    engine::GameObject* const head = game->snake()->GetNode(0)->gameObject();
    StepSnake();
    EXPECT_TRUE(game->suiciding());
    EXPECT_EQ(game->deathCause(), 0);
    EXPECT_EQ(Zorvik::MiniGame::GameStateManager::state(), GameState::PreGameOver);
    EXPECT_EQ(game->snake()->NodeCount(), 2);
    EXPECT_EQ(game->suicideKills(), 1);
    auto* const body = head->GetComponent<engine::Rigidbody>();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(body->constraints(), engine::RigidbodyConstraints::None);
    // The head keeps the speed it had on the board, one cell per step interval: about 3.9 units a
    // second at 0.255.
    EXPECT_NEAR(body->velocity().z, -1.0f / game->moveRate(), 1e-3f) << "thrown forward, facing Down";
    EXPECT_EQ(head->GetComponent<Follower>(), nullptr);
    StepSnake();
    EXPECT_EQ(game->snake()->NodeCount(), 1);
    StepSnake();
    EXPECT_EQ(game->snake()->NodeCount(), 0);
    EXPECT_FALSE(game->gameOver());
    // The step that removes the last character does not end the run; one more step with an empty
    // line does. The second until GameOver counts from there, checked at 59 and 61 frames.
    StepSnake();
    EXPECT_TRUE(game->gameOver());
    EXPECT_EQ(game->suicideKills(), 3);
    Steps(59);
    EXPECT_EQ(Zorvik::MiniGame::GameStateManager::state(), GameState::PreGameOver);
    Steps(2);
    EXPECT_EQ(Zorvik::MiniGame::GameStateManager::state(), GameState::GameOver);
    EXPECT_EQ(seen, (std::vector<GameState>{GameState::PreGameOver, GameState::GameOver}));
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SnakeRun, HittingAnObstacleOrTheLineNamesTheCause) {
    struct Case {
        const char* name;
        Code code;
        int cause;
    };
    for (const Case c : {Case{"obstacle", Code::Obstacle, 1}, Case{"edge", Code::Limit, 0}}) {
        StartedRun();
        const PositionVector head = game->snake()->position();
        // The border code is put on an inner cell, so the cause has to come from the cell's code
        // and not from its position.
        Put({head.x, head.y - 1}, c.code, nullptr);
        StepSnake();
        EXPECT_EQ(game->deathCause(), c.cause) << c.name;
        states->ChangeGameState(GameState::MainMenu);
    }
    StartedRun();
    // Set directly because TrySwipe refuses a reversal. The step leads onto the second character,
    // whose cell stays occupied, unlike the tail's.
    game->SetNextDirection(Direction::Up);
    StepSnake();
    EXPECT_EQ(game->deathCause(), 3) << "its own line";
}

TEST_F(SnakeRun, HoldingATouchWhileDyingDoublesTheGameSpeed) {
    StartedRun();
    game->SetNextDirection(Direction::Up);
    StepSnake();
    ASSERT_EQ(Zorvik::MiniGame::GameStateManager::state(), GameState::PreGameOver);
    // The touch begins only after the crash, since the speed-up belongs to the dying phase. After
    // the release the scale has to return to 1.
    engine::Input::Current().BeginTouch(0, {10.0f, 10.0f});
    Steps(1);
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
    engine::Input::Current().EndTouch(0);
    Steps(2);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SnakeRun, WithoutTheRemoteFacadeTheBuiltInValuesHold) {
    Steps(1);
    EXPECT_EQ(game->coinsNumberByFood(), 50);
    EXPECT_EQ(game->intervalSpawnCollectableToFood(), 1);
}

}  // namespace

#include "run/runner/input_listener.h"

#include <gtest/gtest.h>

#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/support/event_log.h"
#include "runner_fixture.h"

namespace {

// A runner standing on a street, steered through its listener. The motor's jump switch stands
// for every reason a jump is refused (in the air, in a refused state).
class InputListenerTest : public test::RunnerTest {
protected:
    InputListenerTest() {
        Street(200.0f);
        SpawnRunner();
        // As the rules add it: on the runner's object, where it finds the runner.
        listener = runner->gameObject().AddComponent<InputListener>();
        Steps(5);
        journal.Clear();
    }

    test::EventJournal journal;
    InputListener* listener = nullptr;
};

TEST_F(InputListenerTest, AnAcceptedJumpClearsTheRequestAtOnce) {
    listener->Jump();
    EXPECT_EQ(journal.Count("Jumped"), 1);
    EXPECT_FALSE(listener->jump());
    EXPECT_EQ(listener->lastJumpTime(), InputListener::kNoJumpTime);
}

TEST_F(InputListenerTest, ARefusedJumpIsRetriedEveryFrameUntilTheBufferRunsOut) {
    struct Case {
        int framesRefused;
        int attempts;
        bool jumps;
    };
    // Frames of 0.02 s: the request lives while no more than 0.33 s have passed since it was
    // made, so the 17th frame's attempt is its last.
    const Case cases[] = {{1, 2, true}, {10, 11, true}, {16, 17, true}, {17, 18, false}, {20, 18, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesRefused);
        motor->SetAllowJump(false);
        listener->Jump();
        ASSERT_TRUE(listener->jump());
        EXPECT_EQ(listener->lastJumpTime(), engine::Time::time());
        Steps(c.framesRefused);
        // The first try and one full attempt per frame, each with its event.
        EXPECT_EQ(journal.Count("AttemptToJump"), c.attempts);
        motor->SetAllowJump(true);
        Steps(1);
        EXPECT_EQ(journal.Count("Jumped"), c.jumps ? 1 : 0);
        EXPECT_FALSE(listener->jump());
        EXPECT_EQ(listener->lastJumpTime(), InputListener::kNoJumpTime);
        Steps(150);  // down again
        journal.Clear();
    }
}

TEST_F(InputListenerTest, ASecondJumpWhilePendingIsIgnored) {
    motor->SetAllowJump(false);
    listener->Jump();
    const float requested = listener->lastJumpTime();
    Steps(3);
    journal.Clear();
    listener->Jump();
    EXPECT_EQ(journal.Count("AttemptToJump"), 0);
    EXPECT_EQ(listener->lastJumpTime(), requested);
}

TEST_F(InputListenerTest, ACrouchDropsThePendingJump) {
    motor->SetAllowJump(false);
    listener->Jump();
    listener->Crouch();
    EXPECT_FALSE(listener->jump());
    EXPECT_EQ(journal.Count("Crouched"), 1);
    motor->SetAllowJump(true);
    Steps(3);
    EXPECT_EQ(journal.Count("Jumped"), 0);
}

TEST_F(InputListenerTest, AJumpAskedInTheAirHappensOnLanding) {
    ASSERT_TRUE(runner->Jump(true));
    // Airborne until shortly before landing: the request made then waits for the ground.
    int airborneFrames = 0;
    do {
        Steps(1);
        ++airborneFrames;
    } while (!motor->isGrounded() && airborneFrames < 500);
    ASSERT_LT(airborneFrames, 500);
    Steps(150);
    ASSERT_TRUE(runner->Jump(true));
    Steps(airborneFrames - 10);
    journal.Clear();
    listener->Jump();
    ASSERT_TRUE(listener->jump());
    Steps(15);
    EXPECT_EQ(journal.Count("Jumped"), 1);
    EXPECT_GT(journal.Count("AttemptToJump"), 1);
    EXPECT_FALSE(listener->jump());
}

TEST_F(InputListenerTest, SidewaysMovesGoToTheRunnerAndTheBoardRequestIsAnEvent) {
    test::EventLog board;
    board.Watch(TovoEvent::InputEvents::UseBoard, "UseBoard");
    listener->MoveLeft();
    Steps(30);
    listener->MoveRight();
    listener->UseBoard();
    EXPECT_EQ(journal.Count("MovedLeft"), 1);
    EXPECT_EQ(journal.Count("MovedRight"), 1);
    EXPECT_EQ(board.heard(), std::vector<std::string>{"UseBoard"});
}

}  // namespace

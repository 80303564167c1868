/*
 * Moves a runner to chosen distances and checks how the counter turns the changes into a running
 * sum and a broadcast value. StartCounter saves the tutorial phase before the counter's first
 * frame and clears the log after it, so the log holds only what RunTo causes. Tutorial messages
 * sent between the moves switch the counting on and off.
 */
#include "run/runner/distance_counter.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/tutorial_phase.h"
#include "run/support/event_log.h"
#include "run/support/run_services.h"
#include "runner_fixture.h"

namespace {

using Tutorial = TovoEvent::TutorialEvents;

// A runner whose distance the test sets directly, with a counter added as the rules add it.
class DistanceCounterTest : public test::RunnerTest {
protected:
    // The counter starts in its first frame, reading the saved tutorial phase.
    DistanceCounter& StartCounter(TutorialPhase lastCompleted) {
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(lastCompleted));
        Street(500.0f);
        SpawnRunner();
        DistanceCounter* counter = runner->gameObject().AddComponent<DistanceCounter>();
        events.WatchFloat(TovoEvent::CharacterEvents::DistanceUpdated);
        world.Step();
        events.Clear();
        return *counter;
    }
    // Puts the runner at that distance and runs one frame.
    void RunTo(float distance) {
        runner->SetCurrentDistance(distance);
        world.Step();
    }

    test::RunServices services{world};
    test::EventLog events;
};

TEST_F(DistanceCounterTest, SumsTheRatioTimesTheDistanceCoveredAndBroadcastsOnlyWhenTheRunnerMoved) {
    DistanceCounter& counter = StartCounter(TutorialPhase::MovementTutorial);
    RunTo(10.0f);
    // Standing still gives a difference of zero, so the expected list has no second 10.
    RunTo(10.0f);
    counter.SetDistanceRatio(2.0f);
    // The ratio applies to the step, not to the whole sum: 10 + 2 * (20 - 10) = 30, and then 30 +
    // 1 * (15 - 20) = 25.
    RunTo(20.0f);
    counter.SetDistanceRatio(1.0f);
    RunTo(15.0f);  // backward lowers the sum
    EXPECT_EQ(events.values(), (std::vector<float>{10.0f, 30.0f, 25.0f}));
    EXPECT_EQ(counter.distanceSum(), 25.0f);
}

TEST_F(DistanceCounterTest, NothingIsCountedUntilTheMovementTutorialIsCompleted) {
    DistanceCounter& counter = StartCounter(TutorialPhase::Board);
    EXPECT_TRUE(counter.isTutorial());
    RunTo(40.0f);
    // Completing an earlier phase does not start the count; the move from 40 to 50 must stay
    // uncounted too.
    Messenger::Broadcast<TutorialPhase>(Tutorial::BasicPhaseCompleted, TutorialPhase::Board);
    RunTo(50.0f);
    EXPECT_TRUE(events.values().empty());
    EXPECT_EQ(counter.distanceSum(), 0.0f);

    Messenger::Broadcast<TutorialPhase>(Tutorial::BasicPhaseCompleted, TutorialPhase::MovementTutorial);
    // The runner already stood at 50, so only 56 - 50 = 6 is added. The distance run during the
    // tutorial is not made up for later.
    RunTo(56.0f);
    EXPECT_EQ(events.values(), std::vector<float>{6.0f});
}

TEST_F(DistanceCounterTest, AnyStartedTutorialPhaseStopsTheCount) {
    DistanceCounter& counter = StartCounter(TutorialPhase::MovementTutorial);
    RunTo(5.0f);
    // The saved phase had allowed counting, yet this start suspends it: the 4 units from 5 to 9
    // are lost to the sum.
    Messenger::Broadcast<TutorialPhase>(Tutorial::BasicPhaseStarted, TutorialPhase::Jump);
    RunTo(9.0f);
    EXPECT_TRUE(counter.isTutorial());
    EXPECT_EQ(counter.distanceSum(), 5.0f);
    EXPECT_EQ(events.values(), std::vector<float>{5.0f});
}

}  // namespace

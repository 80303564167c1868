// The tutorial park's points: each starts its step once the runner passes it, and only while
// the step before it is the one running.
#include <gtest/gtest.h>

#include <vector>

#include "track/path/path_controller.h"
#include "track/tutorial/skate_park_tutorial_point.h"
#include "track/bonus/skate_park_fixture.h"

namespace test {
namespace {

// Records each phase broadcast as started, in order, so a test can compare the whole sequence and
// also notice a repeat.
class SkateParkTutorialPointTest : public SkateParkTest {
protected:
    SkateParkTutorialPointTest() { Messenger::AddListener(TovoEvent::TutorialEvents::SkateParkPhaseStarted, OnStarted()); }
    // The messenger is reached through static calls and is not part of the fixture. A listener
    // left behind would write into a vector that no longer exists.
    ~SkateParkTutorialPointTest() override {
        Messenger::RemoveListener(TovoEvent::TutorialEvents::SkateParkPhaseStarted, OnStarted());
    }

    // A point `ahead` along the path in front of the runner.
    SkateParkTutorialPoint* Point(Phase phase, float ahead) {
        const PathController* path = PathController::Instance();
        engine::GameObject* object = world.CreateGameObject("TutorialPoint");
        object->transform().SetPosition(path->GetPosition(runner->currentDistance() + ahead, 0.0f, false, false));
        auto* point = object->AddComponent<SkateParkTutorialPoint>();
        point->SetTutorialPhase(phase);
        return point;
    }
    // Works the distance out from the runner's actual position on the path, so it can be compared
    // with a point's pointDistance().
    float RunnerDistance() const { return PathController::Instance()->GetDistance(runner->transform().position()); }

    std::vector<Phase> started;

private:
    // Called once to add and once to remove, so the two callbacks are separate objects bound to
    // the same &started.
    Callback<Phase> OnStarted() {
        return Callback<Phase>::Bind(&started, [this](Phase phase) { started.push_back(phase); });
    }
};

TEST_F(SkateParkTutorialPointTest, APointFiresOnceWhenPassedAndOnlyWhenItsStepIsNext) {
    Enter();
    ASSERT_EQ(park()->tutorialPhase(), Phase::Step0) << "a finished tutorial stays at its first step";
    // The step that is next lies farther away, at 5, and the later step nearer, at 2. The runner
    // therefore passes the wrong point first, which must stay silent.
    SkateParkTutorialPoint* first = Point(Phase::JumpStep1, 5.0f);
    SkateParkTutorialPoint* later = Point(Phase::CrouchStep2, 2.0f);
    // Gives the new points one step before their distances are read.
    Steps(1);
    EXPECT_GT(first->pointDistance(), RunnerDistance());
    ASSERT_TRUE(StepUntil([&] { return RunnerDistance() > later->pointDistance(); }));
    EXPECT_TRUE(started.empty()) << "nothing fires before the runner passes the point";
    ASSERT_TRUE(StepUntil([this] { return !started.empty(); }));
    EXPECT_GT(RunnerDistance(), first->pointDistance());
    EXPECT_TRUE(first->broadcastSended());
    // Keeps running well past both points, so a second broadcast or a late one from the other
    // point would show up in the list.
    Steps(60);
    EXPECT_EQ(started, std::vector<Phase>{Phase::JumpStep1}) << "once each, and never out of order";
    EXPECT_FALSE(later->broadcastSended());
}

TEST_F(SkateParkTutorialPointTest, PassedPointsStartTheTutorialStepsStrictlyInOrder) {
    // Setting the phase before Enter is what lets the park advance here. In the test above the
    // phase was not set, and the second step did not follow the first.
    SetSkateParkPhase(Phase::Step0);
    Enter();
    // Passed in the order 3, 2, 1; started in the order 1, 2, 3.
    Point(Phase::JumpStep3, 1.0f);
    Point(Phase::CrouchStep2, 2.0f);
    Point(Phase::JumpStep1, 3.0f);
    // A point passed too early is not lost: the one for JumpStep3, at 1, is passed first and
    // starts last, once CrouchStep2 is running.
    ASSERT_TRUE(StepUntil([this] { return started.size() == 3; }));
    EXPECT_EQ(started, (std::vector<Phase>{Phase::JumpStep1, Phase::CrouchStep2, Phase::JumpStep3}));
    EXPECT_EQ(park()->tutorialPhase(), Phase::JumpStep3);
}

}  // namespace
}  // namespace test

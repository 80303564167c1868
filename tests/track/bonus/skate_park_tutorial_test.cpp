// The skate-park tutorial: each step freezes time until its move is allowed, every move ends the
// step and brings time back, and the whole tutorial played through a park with swipes.
#include "skate_park_fixture.h"

namespace test {
namespace {

class SkateParkTutorial : public SkateParkTest {
protected:
    SkateParkTutorial() {
        // The phase is set before Enter, so the runner comes into a park whose tutorial is still
        // to be played.
        SetSkateParkPhase(Phase::Step0);
        Enter();
        // Events and completions from the entrance are put aside, so the tests compare whole lists
        // that begin with their own first action.
        events.Clear();
        completedClear();
    }
    static void Start(Phase phase) {
        Messenger::Broadcast<Phase>(TovoEvent::TutorialEvents::SkateParkPhaseStarted, phase);
    }
    // Frames of real time, whatever the time scale.
    void RealSeconds(float seconds) { Steps(static_cast<int>(seconds / kStep + 0.5f)); }
    // The list of completions is not emptied; its present length is remembered, and NewCompletions
    // returns what was added behind it.
    void completedClear() { m_completedSeen = completed().size(); }
    std::vector<Phase> NewCompletions() const {
        return {completed().begin() + static_cast<long>(m_completedSeen), completed().end()};
    }

    // An index rather than an iterator, so it stays valid when the list grows and reallocates.
    std::size_t m_completedSeen = 0;
};

using Phase = SkateParkTutorialPhase;
using Flag = ReadControls::InputFlag;

// One tutorial step as the tests expect it: the single swipe it opens, and how many real seconds
// time takes to come to a stop. Jumps and crouches take 0.4 s, lane changes 0.2 s.
struct StepCase {
    Phase phase;
    Flag allowed;
    float freeze;
};
// Every step in order, with the move it allows and its freeze.
const StepCase kSteps[] = {
    {Phase::JumpStep1, Flag::Up, 0.4f},        {Phase::CrouchStep2, Flag::Down, 0.4f},
    {Phase::JumpStep3, Flag::Up, 0.4f},        {Phase::CrouchStep4, Flag::Down, 0.4f},
    {Phase::JumpStep5, Flag::Up, 0.4f},        {Phase::MoveRightStep6, Flag::Right, 0.2f},
    {Phase::JumpStep7, Flag::Up, 0.4f},        {Phase::MoveLeftStep8, Flag::Left, 0.2f},
    {Phase::JumpStep9, Flag::Up, 0.4f},        {Phase::JumpStep10, Flag::Up, 0.4f},
    {Phase::MoveRightStep11, Flag::Right, 0.2f},
};

TEST_F(SkateParkTutorial, EachStepFreezesTimeOverItsOwnRealTimeThenAllowsItsMove) {
    // The steps share one park, so each round has to end with time back at 1 and the completions
    // put aside before the next step starts.
    for (const StepCase& c : kSteps) {
        const int step = static_cast<int>(c.phase);
        Start(c.phase);
        EXPECT_EQ(SavedPhase(), step) << "the step that starts is saved";
        EXPECT_EQ(park()->tutorialPhase(), c.phase);
        // Only the third step allows its jump before time has stopped.
        EXPECT_EQ(Mask(), c.phase == Phase::JumpStep3 ? Flag::Up : Flag::None) << step;
        // The scale falls linearly from 1 to 0, so half of the freeze leaves about 0.5: 0.2 s into
        // a jump's 0.4 s. The tolerance absorbs the rounding to whole frames.
        RealSeconds(c.freeze / 2.0f);
        EXPECT_NEAR(TimeScale(), 0.5f, 0.08f) << step;
        // Two frames beyond the freeze make sure its last one has run, since the mask opens when
        // time has stopped.
        RealSeconds(c.freeze / 2.0f + 2.0f * kStep);
        EXPECT_FLOAT_EQ(TimeScale(), 0.0f) << step;
        EXPECT_EQ(Mask(), c.allowed) << step;
        // The move (any move) ends the step.
        park()->OnCharacterCrouched();
        EXPECT_EQ(NewCompletions(), std::vector<Phase>{c.phase});
        completedClear();
        EXPECT_EQ(Mask(), Flag::None);
        RealSeconds(0.2f);
        EXPECT_NEAR(TimeScale(), 0.5f, 0.08f) << "back to 1 over 0.4 s";
        RealSeconds(0.2f + 2.0f * kStep);
        EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    }
}

TEST_F(SkateParkTutorial, AStepStartIsIgnoredWhenRunningAlreadyOrAfterTheTutorial) {
    Start(Phase::Step0);
    EXPECT_EQ(SavedPhase(), -1) << "Step0 is the step already in progress";
    Start(Phase::JumpStep1);
    // Half a second outlasts the 0.4 s freeze, so the mask recorded next is that of a step waiting
    // for its move.
    RealSeconds(0.5f);
    const int frozenMask = static_cast<int>(Mask());
    // A step that started over would close the mask and run time down again from the beginning; an
    // unchanged mask and a scale still at 0 show that it did not.
    Start(Phase::JumpStep1);
    RealSeconds(0.1f);
    EXPECT_EQ(static_cast<int>(Mask()), frozenMask);
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);

    // A number outside the steps is kept and starts nothing.
    park()->OnCharacterJumped();
    RealSeconds(0.5f);
    Start(static_cast<Phase>(12));
    EXPECT_EQ(SavedPhase(), 12);
    // Long enough for any step's freeze, so a scale of 1 afterwards means that none began.
    RealSeconds(0.5f);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    // 12 is beyond Completed: the tutorial counts as finished and hears nothing more.
    Start(Phase::JumpStep5);
    EXPECT_EQ(SavedPhase(), 12);
    completedClear();
    park()->OnCharacterJumped();
    EXPECT_TRUE(NewCompletions().empty());
}

TEST_F(SkateParkTutorial, EveryMoveEndsTheCurrentStepEvenWithoutAFreeze) {
    ReadControls::SetInputCheck(ReadControls::kAllGestures);
    engine::Time::SetTimeScale(0.5f);
    park()->OnMovedLeft();
    // No step was started, so the move completes the one the park opened with, Step0.
    EXPECT_EQ(NewCompletions(), std::vector<Phase>{Phase::Step0});
    EXPECT_EQ(Mask(), Flag::None);
    // Halfway through the 0.4 s the scale is halfway from 0.5 to 1, which is 0.75. A return that
    // began from 0 would be at 0.5.
    RealSeconds(0.2f);
    EXPECT_NEAR(TimeScale(), 0.75f, 0.05f) << "from the scale it had";
    RealSeconds(0.25f);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(SkateParkTutorial, CompletedGivesTheControlsBackForThisAndEveryLaterPark) {
    pause.shown.clear();
    Start(Phase::Completed);
    // The saved numbers run one behind the step names: JumpStep1 is 0, MoveRightStep11 is 10, and
    // so Completed is 11.
    EXPECT_EQ(SavedPhase(), 11);
    EXPECT_EQ(Mask(), ReadControls::kAllGestures);
    EXPECT_EQ(pause.shown, std::vector<bool>{true});
    EXPECT_EQ(NewCompletions(), std::vector<Phase>{Phase::Completed});
    completedClear();
    // Once the tutorial is complete, neither a move nor a step start has any effect: no
    // completion, no closed mask, no freeze.
    park()->OnCharacterJumped();
    Start(Phase::JumpStep1);
    EXPECT_TRUE(NewCompletions().empty());
    EXPECT_EQ(Mask(), ReadControls::kAllGestures);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
}

TEST_F(SkateParkTutorial, ACrashMidTutorialKeepsTheStepSoTheNextParkTeachesAgain) {
    Start(Phase::JumpStep1);
    RealSeconds(0.5f);
    park()->OnCharacterCrouched();
    RealSeconds(0.5f);
    Start(Phase::CrouchStep2);
    RealSeconds(0.5f);
    // The crash comes while CrouchStep2 holds time at 0, so leaving the park has to bring back
    // both the time scale and the swipes.
    Front(*Box("Wall", Position() + engine::Vector3{0, 0.5f, 1}, {2, 1, 0.5f}));
    ASSERT_TRUE(StepUntil([this] { return !rules->IsBonus(); }));
    EXPECT_EQ(SavedPhase(), static_cast<int>(Phase::CrouchStep2));
    EXPECT_EQ(Mask(), ReadControls::kAllGestures) << "the run goes on with every swipe";
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f) << "a park left while time stood still does not freeze the run";

    rules->ActiveBonus(setting);
    // The saved phase is CrouchStep2, yet the new park begins at Step0: an unfinished tutorial is
    // taught from the start, not resumed.
    EXPECT_EQ(park()->tutorialPhase(), Phase::Step0);
    EXPECT_EQ(OverlayInserts(), 3) << "the tutorial is shown again";
}

TEST(SkateParkTimeScale, ItMovesLinearlyInRealTimeAndCallsBackOnceAtTheEnd) {
    engine::World world;
    engine::World::Scope scope(world);
    // This test works without the fixture, so it registers the component itself.
    engine::RegisterComponent<SkateParkBonusRules>();
    auto* rules = world.CreateGameObject("Park")->AddComponent<SkateParkBonusRules>();
    world.time().timeScale = 0.0f;
    int calls = 0;
    // The scale goes to 1 over 0.5 s. It starts from 0, where scaled time stands still, so the
    // coroutine can finish only by counting real time.
    rules->StartCoroutine(rules->StopTimeScale(1.0f, 0.5f, Callback<>::Bind(&calls, [&calls] { ++calls; })));
    std::vector<float> scales;
    // At 0.05 s a frame the first frame reaches 0.05 / 0.5 = 0.1, the fifth 0.5 and the tenth 1.
    // The twenty frames after that would show a second callback or a scale that moves on.
    for (int frame = 0; frame < 30; ++frame) {
        world.Step(0.05);
        scales.push_back(static_cast<float>(world.time().timeScale));
    }
    EXPECT_NEAR(scales[0], 0.1f, 1e-5f);
    EXPECT_NEAR(scales[4], 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(scales[9], 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(scales.back(), 1.0f);
}

// The whole park played as a player would: the tutorial points start the steps, the player
// swipes each move once it is allowed, the prize box ends the park.
TEST_F(SkateParkTutorial, APlayerLearnsEveryMoveBySwipingAndFinishesThePark) {
    std::vector<std::string> journal;
    for (const StepCase& c : kSteps) {
        Start(c.phase);
        if (c.phase == Phase::JumpStep1) {
            RealSeconds(0.1f);
            // This swipe comes 0.1 s into the 0.4 s freeze, while the mask is still closed, so it
            // must complete nothing.
            SwipeFor(c.allowed);
            EXPECT_TRUE(NewCompletions().empty()) << "no swipe before the freeze is over";
        }
        ASSERT_TRUE(StepUntil([this, &c] { return Mask() == c.allowed && TimeScale() == 0.0f; })) << static_cast<int>(c.phase);
        SwipeFor(c.allowed);
        ASSERT_EQ(NewCompletions(), std::vector<Phase>{c.phase}) << "the swipe did the move";
        completedClear();
        EXPECT_EQ(Mask(), Flag::None);
        ASSERT_TRUE(StepUntil([this] { return TimeScale() == 1.0f; }));
        journal.push_back(std::to_string(SavedPhase()));
        // Ride on to the next point, the move done.
        Steps(75);
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    // Three lane changes from the centre: step 6 to lane 1, step 8 back to 0, step 11 to 1 again.
    EXPECT_FLOAT_EQ(runner->currentLane(), 1.0f) << "right, left, right";

    Start(Phase::Completed);
    EXPECT_EQ(SavedPhase(), 11);
    EXPECT_EQ(Mask(), ReadControls::kAllGestures);
    park()->OnCharacterChestAcquired(std::nullopt);
    ASSERT_TRUE(StepUntil([this] { return !rules->IsBonus(); }));
    // The list was cleared after the entrance, so these two events are all that was heard from the
    // first step to the end of the park.
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"PrepareExit", "ExitBonus"}));
    EXPECT_EQ(AnalyticsEvents(), (std::vector<std::string>{"bonus_initialized", "bonus_win"}));
    EXPECT_FLOAT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(pause.shown.back(), true);
}

}  // namespace
}  // namespace test

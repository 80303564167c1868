/*
 * Feeds touches into a world's input and checks which gestures a ReadControls hands to an
 * InputListener. The main fixture lays a street, spawns a runner, attaches a recording listener
 * and publishes the runner through a small GameRules before it creates the reader; one step then
 * lets the reader start. Swipe, Tap and Wait change the touch state and step the world. Gesture
 * names pile up in order in the listener's vector, so an expected list covers the test since the
 * last clear. The late-runner test at the end does its own set-up, with the reader started first.
 */
#include "run/runner/read_controls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/input.h"
#include "run/rules/game_rules.h"
#include "run/runner/input_listener.h"
#include "run/runner/zorvik_character.h"
#include "runner_fixture.h"
#include "support/log_capture.h"

namespace {

using Flag = ReadControls::InputFlag;

// A listener that notes the gestures it is given instead of steering a runner.
class GestureListener : public InputListener {
public:
    // Nothing empties this between gestures; a test that wants only the newest ones clears it
    // itself.
    std::vector<std::string> gestures;

    void Jump() override { gestures.push_back("Jump"); }
    void Crouch() override { gestures.push_back("Crouch"); }
    void MoveLeft() override { gestures.push_back("Left"); }
    void MoveRight() override { gestures.push_back("Right"); }
    void UseBoard() override { gestures.push_back("Board"); }
};

class RunnerRules : public GameRules {
public:
    // Null until a test assigns it, which is the state the reader meets when it starts before the
    // runner exists.
    ZorvikCharacter* runner = nullptr;
    ZorvikCharacter* character() const override { return runner; }
};

using Gestures = std::vector<std::string>;

// How the listener reaches the runner: set as its input, or added to it as the rules do.
enum class ListenerSetUp { SetInput, RunnerComponent };

// The reader binds the listener of the current rules' runner when it starts.
class ReadControlsTest : public test::RunnerTest {
protected:
    // Order matters: listener, runner and rules are in place before the reader's first step,
    // because that is when it looks for them.
    explicit ReadControlsTest(const ListenerSetUp setUp = ListenerSetUp::SetInput) : m_input(world.input()) {
        Street(100.0f);
        SpawnRunner();
        if (setUp == ListenerSetUp::SetInput) {
            m_listener = world.CreateGameObject("Input")->AddComponent<GestureListener>();
            // Here the listener sits on an object of its own and the runner only refers to it.
            runner->SetInput(m_listener);
        } else {
            // In this mode SetInput is not called and runner->input() stays null, so the listener
            // has to be found among the runner's components.
            m_listener = runner->gameObject().AddComponent<GestureListener>();
        }
        RunnerRules* rules = world.CreateGameObject("Rules")->AddComponent<RunnerRules>();
        rules->runner = runner;
        rules->Initialize();
        m_reader = world.CreateGameObject("Controls")->AddComponent<ReadControls>();
        world.Step();
    }

    // Down, one frame per step to `to`, up: the gestures heard.
    const Gestures& Swipe(glm::vec2 from, glm::vec2 to, int steps = 1) {
        m_input.BeginTouch(0, from);
        world.Step();
        for (int step = 1; step <= steps; ++step) {
            // With the default single step the finger jumps the whole way in one frame; with four
            // steps over 100 pixels it stops at 25, 50, 75 and 100. The casts matter: integer
            // division would give 0 until the last step.
            m_input.MoveTouch(0, from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
            world.Step();
        }
        m_input.EndTouch(0);
        world.Step();
        // This is the whole list since the last clear, not just what this swipe caused.
        return gestures();
    }
    // Down for one frame, up in the next.
    void Tap(glm::vec2 at = {360.0f, 640.0f}) {
        m_input.BeginTouch(0, at);
        world.Step();
        m_input.EndTouch(0);
        world.Step();
    }
    void Wait(double seconds) {
        // Adding 0.5 rounds to the nearest frame at 60 a second, so 0.3 s is 18 frames even if the
        // product falls just short of 18.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        world.StepFrames(frames);
    }
    const Gestures& gestures() const { return m_listener->gestures; }

    engine::Input& m_input;
    GestureListener* m_listener = nullptr;
    ReadControls* m_reader = nullptr;
};

// Repeats the set-up with the listener as a component of the runner, the route by which no input
// is set on it.
class RulesBuiltRunnerTest : public ReadControlsTest {
protected:
    RulesBuiltRunnerTest() : ReadControlsTest(ListenerSetUp::RunnerComponent) {}
};

TEST_F(RulesBuiltRunnerTest, SwipesAndDoubleTapsReachTheListenerTheRulesAddedToTheRunner) {
    ASSERT_EQ(runner->input(), nullptr);
    Swipe({300.0f, 600.0f}, {400.0f, 600.0f});
    // Y grows upwards in touch coordinates, so going from 600 to 700 is a jump.
    Swipe({300.0f, 600.0f}, {300.0f, 700.0f});
    Wait(1.0);
    Tap();
    Tap();
    EXPECT_EQ(gestures(), (Gestures{"Right", "Jump", "Board"}));
}

TEST_F(ReadControlsTest, ASwipeNeedsMoreThanFiftyPixelsAndItsLongerAxisDecidesTheGesture) {
    struct Case {
        glm::vec2 travel;
        Gestures expected;
    };
    // The limit is on straight-line distance and is strict: 50 along one axis fails, and so does
    // (30, 40), whose length is exactly 50. (36, 36) is about 50.9 long and passes although
    // neither axis reaches 50; on such a tie the vertical axis wins.
    const Case cases[] = {
        {{51.0f, 0.0f}, {"Right"}},   {{-51.0f, 10.0f}, {"Left"}}, {{0.0f, 51.0f}, {"Jump"}},
        {{5.0f, -51.0f}, {"Crouch"}}, {{50.0f, 0.0f}, {}},          {{30.0f, 40.0f}, {}},
        {{36.0f, 36.0f}, {"Jump"}},   {{-36.0f, -36.0f}, {"Crouch"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.travel.x << ", " << c.travel.y);
        m_listener->gestures.clear();
        const glm::vec2 start{300.0f, 600.0f};
        EXPECT_EQ(Swipe(start, start + c.travel), c.expected);
        Wait(1.0);  // no double tap carries over to the next case
    }
}

TEST_F(ReadControlsTest, ASwipeFiresOnceAsSoonAsTheFingerHasTravelledFarEnough) {
    m_input.BeginTouch(0, {100.0f, 100.0f});
    world.Step();
    m_input.MoveTouch(0, {100.0f, 160.0f});
    world.Step();
    EXPECT_EQ(gestures(), Gestures{"Jump"});
    // Measured from the first touch this is 200 right against 60 up, which would read as a right
    // swipe if the same touch could fire twice.
    m_input.MoveTouch(0, {300.0f, 160.0f});
    world.Step();
    m_input.EndTouch(0);
    world.Step();
    EXPECT_EQ(gestures(), Gestures{"Jump"});
}

TEST_F(ReadControlsTest, TwoQuickTapsAreADoubleTapAndASlowSecondTapIsANewFirstTap) {
    Tap();
    Wait(0.3);
    Tap();
    EXPECT_EQ(gestures(), Gestures{"Board"});

    m_listener->gestures.clear();
    // Lets the earlier taps lapse so that the next one counts as a first tap.
    Wait(1.0);
    Tap();
    // At 0.6 s the second tap is too late to complete the pair, but it is kept as a new first tap,
    // which is why the tap right after it gives Board.
    Wait(0.6);
    Tap();
    EXPECT_TRUE(gestures().empty());
    Tap();
    EXPECT_EQ(gestures(), Gestures{"Board"});
}

TEST_F(ReadControlsTest, ThreeQuickTapsAreOneDoubleTapAndArmANewFirstTap) {
    Tap();
    Tap();
    // A double tap uses up both of its taps. The third therefore starts a new pair instead of
    // pairing with the second, and the fourth completes it.
    Tap();
    EXPECT_EQ(gestures(), Gestures{"Board"});
    Tap();
    EXPECT_EQ(gestures(), (Gestures{"Board", "Board"}));
}

TEST_F(ReadControlsTest, ASwipeNeitherStartsNorCompletesADoubleTap) {
    Swipe({100.0f, 100.0f}, {200.0f, 100.0f});
    Tap();
    // Had the swipe counted as a first tap, this tap would already have added Board.
    EXPECT_EQ(gestures(), Gestures{"Right"});
    Tap();
    EXPECT_EQ(gestures(), (Gestures{"Right", "Board"}));
}

TEST_F(ReadControlsTest, AGestureOutsideTheMaskIsDroppedButAMaskedSwipeStillIsNoTap) {
    // Only the left swipe gets through: the right and up swipes are dropped, and so is the double
    // tap, whose flag is not in the mask.
    ReadControls::SetInputCheck(Flag::Left);
    Swipe({300.0f, 300.0f}, {400.0f, 300.0f});
    Swipe({300.0f, 300.0f}, {300.0f, 400.0f});
    Swipe({300.0f, 300.0f}, {200.0f, 300.0f});
    Tap();
    Tap();
    EXPECT_EQ(gestures(), Gestures{"Left"});

    ReadControls::SetInputCheck(Flag::DoubleTap);
    Tap();
    // The swipe ends soon after a tap. If being masked turned it into a plain touch, its release
    // would complete the double tap and add Board.
    Swipe({300.0f, 300.0f}, {400.0f, 300.0f});
    EXPECT_EQ(gestures(), Gestures{"Left"});
}

TEST_F(ReadControlsTest, WithTheMaskZeroNoTouchIsRead) {
    ReadControls::SetInputCheck(Flag::None);
    Swipe({300.0f, 300.0f}, {400.0f, 300.0f});
    Tap();
    Tap();
    EXPECT_TRUE(gestures().empty());
    ReadControls::SetInputCheck(ReadControls::kAllGestures);
    Swipe({300.0f, 300.0f}, {400.0f, 300.0f});
    EXPECT_EQ(gestures(), Gestures{"Right"});
}

TEST_F(ReadControlsTest, SettingTheMaskLogsItAndForgetsTheTouchBeingTracked) {
    m_input.BeginTouch(0, {100.0f, 100.0f});
    world.Step();
    test::LogCapture log;
    ReadControls::SetInputCheck(static_cast<Flag>(6));
    EXPECT_TRUE(log.Contains("ReadControls.SetInputCheck 6"));
    EXPECT_EQ(ReadControls::InputCheck(), static_cast<Flag>(6));
    // The finger has stayed down across the call, so this 200 pixel move belongs to a touch begun
    // before the mask was set and must yield nothing.
    m_input.MoveTouch(0, {300.0f, 100.0f});
    world.Step();
    EXPECT_TRUE(gestures().empty());
}

TEST_F(ReadControlsTest, WithoutAReaderTheMaskReadsAllGesturesAndCannotBeSet) {
    // A narrow mask is set first, so reading all gestures after the reader is gone shows that the
    // value did not outlive it.
    ReadControls::SetInputCheck(Flag::Up);
    world.DestroyImmediate(&m_reader->gameObject());
    EXPECT_EQ(ReadControls::InputCheck(), ReadControls::kAllGestures);
    test::LogCapture log;
    ReadControls::SetInputCheck(Flag::Down);
    EXPECT_EQ(ReadControls::InputCheck(), ReadControls::kAllGestures);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ReadControlsTest, APointerBeganElsewhereBecomesTheStartOfTheSwipe) {
    m_input.BeginTouch(0, {200.0f, 100.0f});
    world.Step();
    m_reader->OnPointerBegan({100.0f, 100.0f, 0.0f});
    // The move ends 1 pixel from where the finger went down but 101 from the point handed to
    // OnPointerBegan, so only the latter can make it a swipe.
    m_input.MoveTouch(0, {201.0f, 100.0f});
    world.Step();
    EXPECT_EQ(gestures(), Gestures{"Right"});
}

TEST_F(ReadControlsTest, TouchesAreVisitedFromTheLastToTheFirst) {
    m_input.BeginTouch(0, {100.0f, 100.0f});
    m_input.BeginTouch(1, {500.0f, 500.0f});
    world.Step();
    // Visited last to first, finger 0 begins last and sets the start; finger 1, visited first in
    // the next frame, is then far from it to the right (first to last would give a left swipe).
    m_input.MoveTouch(0, {100.0f, 200.0f});
    // From the start at (100, 100) finger 1 is 500 right and 400 up, so the horizontal axis wins.
    // Finger 0 has moved 100 up by then, but adds no Jump.
    m_input.MoveTouch(1, {600.0f, 500.0f});
    world.Step();
    EXPECT_EQ(gestures(), Gestures{"Right"});
}

}  // namespace

namespace {

// A race makes its runners after the scene (and its reader) started.
class LateRunnerTest : public test::RunnerTest {};

TEST_F(LateRunnerTest, AReaderStartedBeforeTheRunnerExistsSteersItOnceTheRulesHaveIt) {
    Street(100.0f);
    RunnerRules* rules = world.CreateGameObject("Rules")->AddComponent<RunnerRules>();
    rules->Initialize();
    world.CreateGameObject("Controls")->AddComponent<ReadControls>();
    // The reader starts here, while the rules still have no runner.
    world.Step();

    SpawnRunner();
    GestureListener* listener = runner->gameObject().AddComponent<GestureListener>();
    rules->runner = runner;
    // Gives the reader a frame with the runner present before the touch begins.
    world.Step();
    engine::Input& input = world.input();
    input.BeginTouch(0, {300.0f, 600.0f});
    world.Step();
    input.MoveTouch(0, {200.0f, 600.0f});
    world.Step();
    input.EndTouch(0);
    world.Step();
    EXPECT_EQ(listener->gestures, Gestures{"Left"});
}

}  // namespace

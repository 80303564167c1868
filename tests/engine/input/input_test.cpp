/*
 * Drives Input through the frames of a World: a test feeds events, calls Step and reads what that
 * frame reports. Key presses, releases, scrolling and typed text are reported for one frame, while
 * held keys and the mouse position persist. Changes that cannot share a frame, such as a press and
 * its release, are spread over the following ones in the order they were fed. Components read the
 * same state through Input::Current during Update, and ScriptedInput combines feeding with
 * stepping.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/input/scripted_input.h"
#include "engine/input/screen.h"
#include "support/log_capture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

// GoogleTest builds a new fixture for each test, so no key or touch carries over from one test to
// the next.
class InputFrames : public ::testing::Test {
protected:
    engine::World world;
    // Bound to an object reached through world, so world has to stay declared above it: members
    // are initialised in declaration order.
    Input& input = world.input();
};

TEST_F(InputFrames, KeyIsDownForOneFrameHeldUntilReleasedAndUpForOneFrame) {
    input.SetKey(KeyCode::W, true);
    EXPECT_FALSE(input.GetKey(KeyCode::W)) << "fed input waits for the next frame";
    world.Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::W));
    EXPECT_TRUE(input.GetKey(KeyCode::W));
    world.Step();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::W));
    EXPECT_TRUE(input.GetKey(KeyCode::W));
    input.SetKey(KeyCode::W, false);
    world.Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    world.Step();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::W));
}

// A key changes state at most once per frame: frame 1 shows the press, frame 2 the release and
// frame 3 the second press. Applying all three changes at once would leave only a held key and
// hide the release.
TEST_F(InputFrames, ReleaseFedWithItsPressArrivesOneFrameLater) {
    input.SetKey(KeyCode::Space, true);
    input.SetKey(KeyCode::Space, false);
    input.SetKey(KeyCode::Space, true);
    world.Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::Space));
    world.Step();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    world.Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space)) << "the second press keeps its place behind the release";
}

TEST_F(InputFrames, FramesWithoutReadersStillAgeThePress) {
    input.SetKey(KeyCode::A, true);
    // Nothing reads input between these frames, so it is the stepping, not a read, that has to
    // clear the down state.
    world.StepFrames(3);
    EXPECT_FALSE(input.GetKeyDown(KeyCode::A)) << "the press belonged to the first of the three frames";
    EXPECT_TRUE(input.GetKey(KeyCode::A));
}

// Counts how often game code sees the back key per frame, reading it twice per Update.
class BackReader : public engine::Component {
    ENGINE_COMPONENT(BackReader)
public:
    int presses = 0;
    int releases = 0;
    void Update() override {
        const Input& input = Input::Current();
        if (input.GetButtonDown("Cancel")) ++presses;
        if (input.GetKeyUp(KeyCode::Escape)) ++releases;
        // Reading must not use up the press, or the second reader in a frame would miss it. It
        // also ties "Cancel" to the Escape key.
        EXPECT_EQ(input.GetButtonDown("Cancel"), input.GetKeyDown(KeyCode::Escape)) << "a second read agrees";
    }
};

TEST(InputBackKey, CancelComesOncePerPress) {
    engine::World world;
    engine::ScriptedInput scripted(world);
    auto* reader = world.CreateGameObject("Reader")->AddComponent<BackReader>();
    scripted.Back();
    // The idle frames would raise the count above 2 if one press were reported more than once.
    scripted.Step(3);
    // No Step follows, yet the second release is counted below, so Back has to run the frames for
    // both its press and its release.
    scripted.Back();
    EXPECT_EQ(reader->presses, 2);
    EXPECT_EQ(reader->releases, 2);
}

// Feeds a key from Update: it shows in the next frame, not the rest of this one.
class KeyFeeder : public engine::Component {
    ENGINE_COMPONENT(KeyFeeder)
public:
    std::vector<bool> seen;
    void Update() override {
        Input& input = Input::Current();
        // The list is empty only in the first Update, so the key is pressed once and never
        // released. The false in the third frame therefore comes from the press ageing.
        if (seen.empty()) input.SetKey(KeyCode::Y, true);
        seen.push_back(input.GetKeyDown(KeyCode::Y));
    }
};

TEST_F(InputFrames, InputFedDuringAFrameShowsInTheNext) {
    auto* feeder = world.CreateGameObject("Feeder")->AddComponent<KeyFeeder>();
    world.StepFrames(3);
    EXPECT_EQ(feeder->seen, (std::vector<bool>{false, true, false}));
}

TEST_F(InputFrames, TouchGoesThroughItsPhases) {
    input.BeginTouch(3, {100.0f, 200.0f});
    world.Step();
    ASSERT_EQ(input.touchCount(), 1);
    // The argument is a position in the touch list, while 3 is the finger id given by the feed.
    EXPECT_EQ(input.GetTouch(0).fingerId, 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    // Two moves in one frame merge: the position is the last one, and the delta runs from (100,
    // 200) to (130, 190), which is (30, -10).
    input.MoveTouch(3, {110.0f, 200.0f});
    input.MoveTouch(3, {130.0f, 190.0f});
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(130.0f, 190.0f));
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(30.0f, -10.0f)) << "moves within a frame add up";
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(0.0f));
    input.EndTouch(3);
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    // An ended touch stays listed for the frame that reports Ended and leaves the list one step
    // later.
    world.Step();
    EXPECT_EQ(input.touchCount(), 0);
}

// Began and Ended need a frame each, so the end waits, and the move waits with it. Frame 1 still
// shows the starting point (5, 5); frame 2 reports Ended with the delta 9 - 5 = 4.
TEST_F(InputFrames, TouchEndedWithItsBeginningEndsInTheNextFrame) {
    input.BeginTouch(0, {5.0f, 5.0f});
    input.MoveTouch(0, {9.0f, 5.0f});
    input.EndTouch(0);
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(5.0f, 5.0f));
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(4.0f, 0.0f));
}

TEST_F(InputFrames, TouchesKeepTheOrderTheFingersWentDown) {
    input.BeginTouch(7, {1.0f, 1.0f});
    input.BeginTouch(2, {2.0f, 2.0f});
    world.Step();
    // Finger 7 ends in the frame in which 9 begins. The second step drops 7 from the list, which
    // moves 2 to index 0 and 9 to index 1.
    input.EndTouch(7);
    input.BeginTouch(9, {3.0f, 3.0f});
    world.Step();
    world.Step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 2);
    EXPECT_EQ(input.GetTouch(1).fingerId, 9);
}

TEST_F(InputFrames, WithMultiTouchOffASecondFingerIsNotReported) {
    input.SetMultiTouchEnabled(false);
    input.BeginTouch(0, {1.0f, 1.0f});
    world.Step();
    test::LogCapture log;
    // Finger 0 is still down, so this press is ignored, and so is the move that follows it.
    input.BeginTouch(1, {2.0f, 2.0f});
    world.Step();
    input.MoveTouch(1, {3.0f, 3.0f});
    input.EndTouch(0);
    world.Step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    world.Step();
    EXPECT_EQ(input.touchCount(), 0) << "the second finger stays unreported after the first lifts";
    // Lifting the ignored finger is fed first, so that the next BeginTouch counts as a new press
    // and not as a repeat of the ignored one.
    input.EndTouch(1);
    input.BeginTouch(1, {4.0f, 4.0f});
    world.Step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1) << "a new press of it is";
    EXPECT_FALSE(log.Contains("finger")) << "ignored fingers are not warned about";
}

TEST_F(InputFrames, BadTouchEventsAreDroppedWithAWarning) {
    test::LogCapture log;
    // A move without a press and a second press of the same finger are both dropped; the touch
    // count stays at 1.
    input.MoveTouch(4, {1.0f, 1.0f});
    input.BeginTouch(1, {0.0f, 0.0f});
    world.Step();
    input.BeginTouch(1, {0.0f, 0.0f});
    world.Step();
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_TRUE(log.Contains("finger 4 is not down"));
    EXPECT_TRUE(log.Contains("finger 1 is already down"));
    // An index past the end gives a touch with finger id 0 and a warning. Since 0 is also a valid
    // finger id, callers have to check touchCount first.
    EXPECT_EQ(input.GetTouch(5).fingerId, 0);
    EXPECT_TRUE(log.Contains("no touch at index 5"));
}

TEST_F(InputFrames, MouseButtonsPositionAndWheel) {
    input.SetMousePosition({40.0f, 50.0f});
    input.SetMouseButton(1, true);
    // Wheel steps within a frame add up, 1 + 2 = 3, and go back to zero in the next frame, unlike
    // the position.
    input.Scroll({0.0f, 1.0f});
    input.Scroll({0.0f, 2.0f});
    world.Step();
    EXPECT_EQ(input.mousePosition(), glm::vec2(40.0f, 50.0f));
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.mouseScrollDelta(), glm::vec2(0.0f, 3.0f));
    world.Step();
    EXPECT_TRUE(input.GetMouseButton(1));
    EXPECT_FALSE(input.GetMouseButtonDown(1));
    EXPECT_EQ(input.mouseScrollDelta(), glm::vec2(0.0f));
    EXPECT_EQ(input.mousePosition(), glm::vec2(40.0f, 50.0f));
}

TEST_F(InputFrames, TypedTextLastsOneFrame) {
    input.TypeText("ab");
    // Backspace is passed on as a character; it does not remove the "b" typed before it.
    input.TypeText("\b");
    world.Step();
    EXPECT_EQ(input.inputString(), "ab\b");
    world.Step();
    EXPECT_EQ(input.inputString(), "");
}

TEST_F(InputFrames, NamedAxesReadTheirKeys) {
    struct Case {
        std::vector<KeyCode> held;
        float horizontal;
        float vertical;
        // A button named after an axis counts as held while one of its keys is down, even when
        // opposite keys cancel out: A and D give axis 0 but button true.
        bool horizontalButton;
    };
    const Case cases[] = {
        {{}, 0.0f, 0.0f, false},
        {{KeyCode::D}, 1.0f, 0.0f, true},
        {{KeyCode::LeftArrow}, -1.0f, 0.0f, true},
        {{KeyCode::A, KeyCode::D}, 0.0f, 0.0f, true},
        {{KeyCode::W, KeyCode::RightArrow}, 1.0f, 1.0f, true},
        {{KeyCode::S}, 0.0f, -1.0f, false},
        {{KeyCode::DownArrow, KeyCode::UpArrow}, 0.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        for (const KeyCode key : c.held) input.SetKey(key, true);
        world.Step();
        EXPECT_EQ(input.GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(input.GetAxis("Vertical"), c.vertical);
        EXPECT_EQ(input.GetButton("Horizontal"), c.horizontalButton);
        // The releases are fed and stepped here so that the next case starts with no key held.
        for (const KeyCode key : c.held) input.SetKey(key, false);
        world.Step();
    }
}

TEST_F(InputFrames, SubmitAndUnknownNames) {
    test::LogCapture log;
    input.SetKey(KeyCode::KeypadEnter, true);
    world.Step();
    EXPECT_TRUE(input.GetButtonDown("Submit"));
    EXPECT_FALSE(input.GetButtonDown("Cancel"));
    // An unknown name reads as 0 or false and logs a warning with the name, so a misspelt name
    // does not stop the game.
    EXPECT_EQ(input.GetAxis("Fire1"), 0.0f);
    EXPECT_FALSE(input.GetButton("Fire1"));
    EXPECT_TRUE(log.Contains("no axis or button named 'Fire1'"));
}

TEST_F(InputFrames, TiltAndDeviceOrientationFollowTheFeed) {
    EXPECT_EQ(input.deviceOrientation(), engine::DeviceOrientation::Portrait);
    input.SetAcceleration({0.25f, -0.9f, 0.1f});
    input.SetDeviceOrientation(engine::DeviceOrientation::LandscapeLeft);
    world.Step();
    EXPECT_EQ(input.acceleration(), glm::vec3(0.25f, -0.9f, 0.1f));
    // Pins the number itself, so reordering the enum makes this fail.
    EXPECT_EQ(static_cast<int>(input.deviceOrientation()), 3);
}

TEST(InputCurrent, IsTheCurrentWorldsOwnAndWorldsDoNotShareIt) {
    engine::World first;
    engine::World second;
    {
        // While the scope lives, Current resolves to first, although second was created later.
        const engine::World::Scope scope(first);
        EXPECT_EQ(&Input::Current(), &first.input());
        Input::Current().SetKey(KeyCode::W, true);
        Input::Current().SetScreenSize(100, 200);
    }
    EXPECT_EQ(&Input::Current(), &second.input()) << "outside every scope, the newest world";
    first.Step();
    second.Step();
    EXPECT_TRUE(first.input().GetKey(KeyCode::W));
    EXPECT_FALSE(second.input().GetKey(KeyCode::W));
    EXPECT_EQ(second.input().screenWidth(), 720);
    EXPECT_EQ(first.input().screenWidth(), 100);
}

TEST_F(InputFrames, ScreenTurnsWithItsOrientation) {
    // Turning takes effect without a Step: landscape either way gives a width of 1280, portrait
    // gives 720 again.
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(engine::Screen::width(), 1280);
    EXPECT_EQ(engine::Screen::height(), 720);
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeRight);
    EXPECT_EQ(engine::Screen::width(), 1280);
    engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(static_cast<int>(engine::Screen::orientation()), 1);
    engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
    EXPECT_EQ(engine::Screen::sleepTimeout(), -1);
    test::LogCapture log;
    // One zero side is enough to refuse the whole size, so the width stays at 720.
    input.SetScreenSize(0, 10);
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_TRUE(log.Contains("screen size 0 x 10 ignored"));
}

TEST(ScriptedInput, SwipeRunsRealFramesFromBeganToEnded) {
    engine::World world;
    engine::ScriptedInput scripted(world);
    std::vector<TouchPhase> phases;
    glm::vec2 travelled(0.0f);
    scripted.Press({100.0f, 100.0f});
    phases.push_back(scripted.input().GetTouch(0).phase);
    for (int i = 0; i < 4; ++i) {
        // The targets 120, 140, 160 and 180 are 20 apart and each is reached in one frame, so the
        // four deltas add up to 80.
        scripted.DragTo({100.0f + 20.0f * static_cast<float>(i + 1), 100.0f}, 1);
        phases.push_back(scripted.input().GetTouch(0).phase);
        travelled += scripted.input().GetTouch(0).deltaPosition;
    }
    scripted.Release();
    phases.push_back(scripted.input().GetTouch(0).phase);
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                               TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended}));
    EXPECT_EQ(travelled, glm::vec2(80.0f, 0.0f));
    // One frame for Press, one for each of the four drags and one for Release.
    EXPECT_EQ(world.time().frameCount, 6);
}

}  // namespace

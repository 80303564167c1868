/*
 * Hands made-up SDL events to the input translator and checks the touches, keys, tilt and device
 * orientation that the engine's input then reports. The helpers build one event each and expect it
 * to be accepted; a world step afterwards makes it visible to the checks. Touch phases such as
 * Began and Ended last for a single step, so the number of steps between an event and its check is
 * part of what each test states.
 */
#include "engine/backend/window/sdl_input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace {

using engine::KeyCode;
using engine::TouchPhase;

// Events go straight into the translator (no window needed); a drawable of 1280 x 720 in a
// window of 640 x 360 (a high-density screen).
class SdlInputTest : public ::testing::Test {
protected:
    // The drawable size comes first, then the window size. Their ratio makes one window unit two
    // drawable pixels on both axes.
    SdlInputTest() { sdl.SetSizes(1280, 720, 640, 360); }

    // Motion and button events use different members of the SDL_Event union, so the type decides
    // which one is filled. SDL_TOUCH_MOUSEID as the source marks a mouse event that SDL made from
    // a touch.
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.which = which;
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.which = which;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        EXPECT_TRUE(sdl.Handle(event));
    }
    // SDL gives finger positions as fractions of the window from its top left, so x and y run from
    // 0 to 1, unlike the window units that Mouse takes.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        EXPECT_TRUE(sdl.Handle(event));
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        EXPECT_TRUE(sdl.Handle(event));
    }

    // The order matters: input is built on the world and the translator on both, and members are
    // built in the order of declaration.
    engine::World world;
    engine::Input input{world};
    engine::SdlInput sdl{world, input};
};

TEST_F(SdlInputTest, TheLeftMouseButtonIsTouchZeroInDrawablePixelsFromTheBottomLeft) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 60);
    world.Step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // Window point (100, 60) doubles to (200, 120) from the top left; counted from the bottom, y
    // is 720 - 120 = 600.
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(200.0f, 600.0f));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    Mouse(SDL_MOUSEMOTION, 150, 60);
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // The mouse went 50 window units to the right, which is 100 drawable pixels.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(100.0f, 0.0f));
    EXPECT_EQ(input.mousePosition(), glm::vec2(300.0f, 600.0f));
    Mouse(SDL_MOUSEBUTTONUP, 150, 60);
    world.Step();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    // The ended touch is still listed for one step and is gone in the next.
    world.Step();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_EQ(input.screenWidth(), 1280);
    EXPECT_EQ(input.screenHeight(), 720);
}

TEST_F(SdlInputTest, FingersAreTouchesNumberedInTheOrderTheyWentDownAndTouchMiceAreIgnored) {
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    Finger(SDL_FINGERDOWN, 12, 0.25f, 1.0f);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_TOUCH_MOUSEID);
    world.Step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    // Half of 1280 x 720 is (640, 360). The second finger is at 0.25 * 1280 = 320 and on the
    // bottom edge, where y is 0.
    EXPECT_EQ(input.GetTouch(0).position, glm::vec2(640.0f, 360.0f));
    EXPECT_EQ(input.GetTouch(1).fingerId, 1);
    EXPECT_EQ(input.GetTouch(1).position, glm::vec2(320.0f, 0.0f));
    EXPECT_FALSE(input.GetMouseButton(0));
    // The first finger lifts; a new one takes the free id 0 again.
    Finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
    // The first step reports the lifted finger as ended and the second drops it, which frees its
    // id.
    world.Step();
    world.Step();
    Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f);
    world.Step();
    ASSERT_EQ(input.touchCount(), 2);
    // The new finger is listed after the one still down, so it has index 1 although its id is 0.
    // Index and id are not interchangeable.
    EXPECT_EQ(input.GetTouch(1).fingerId, 0);
}

TEST_F(SdlInputTest, KeysMapToKeyCodesAndQAndETiltTheDeviceWhileHeld) {
    struct Case {
        SDL_Keycode sdl;
        KeyCode key;
    };
    // F5 stands here for the keys without a mapping, which give KeyCode::None.
    const Case cases[] = {{SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RIGHT, KeyCode::RightArrow}, {SDLK_UP, KeyCode::UpArrow},
                          {SDLK_DOWN, KeyCode::DownArrow}, {SDLK_SPACE, KeyCode::Space},        {SDLK_ESCAPE, KeyCode::Escape},
                          {SDLK_a, KeyCode::A},            {SDLK_w, KeyCode::W},                {SDLK_7, KeyCode::Alpha7},
                          {SDLK_F5, KeyCode::None}};
    for (const Case& c : cases) EXPECT_EQ(engine::SdlInput::ToKeyCode(c.sdl), c.key) << c.sdl;

    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_q);
    world.Step();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_LT(input.acceleration().x, -0.1f);
    // Q is released and E pressed within one step, so the tilt must swing to the other side
    // without a level step between.
    Key(SDL_KEYUP, SDLK_q);
    Key(SDL_KEYDOWN, SDLK_e);
    world.Step();
    EXPECT_GT(input.acceleration().x, 0.1f);
    Key(SDL_KEYUP, SDLK_e);
    world.Step();
    // With both keys up the acceleration is exactly the rest value, pointing straight down.
    EXPECT_EQ(input.acceleration(), glm::vec3(0.0f, -1.0f, 0.0f));
}

// The orientation follows from the window's shape and a quarter turn that each press of R flips.
// The turn outlives a change of size: a wide window turned is Portrait, a tall one still turned is
// LandscapeLeft, and after the next R the tall one is Portrait.
TEST_F(SdlInputTest, TheDeviceIsHeldAsTheWindowIsShapedAndRTurnsItAQuarter) {
    world.Step();
    EXPECT_EQ(input.deviceOrientation(), engine::DeviceOrientation::LandscapeLeft) << "1280 x 720";
    Key(SDL_KEYDOWN, SDLK_r);
    Key(SDL_KEYUP, SDLK_r);
    world.Step();
    EXPECT_EQ(input.deviceOrientation(), engine::DeviceOrientation::Portrait);
    sdl.SetSizes(720, 1280, 360, 640);
    world.Step();
    EXPECT_EQ(input.deviceOrientation(), engine::DeviceOrientation::LandscapeLeft) << "a tall window turned";
    Key(SDL_KEYDOWN, SDLK_r);
    world.Step();
    EXPECT_EQ(input.deviceOrientation(), engine::DeviceOrientation::Portrait);
    sdl.SetSizes(1280, 720, 640, 360);
    world.Step();
    EXPECT_EQ(input.deviceOrientation(), engine::DeviceOrientation::LandscapeLeft);
}

TEST_F(SdlInputTest, ArrowsWasdAndSpaceSwipeAQuarterOfTheScreenFromItsMiddleOnATouchOfTheirOwn) {
    struct Case {
        SDL_Keycode key;
        glm::vec2 end;
    };
    // The swipe is a quarter of the height on both axes, 720 / 4 = 180. From (640, 360) left ends
    // at 640 - 180 = 460, right at 820, up at 540 and down at 180.
    const Case cases[] = {{SDLK_LEFT, {460, 360}}, {SDLK_a, {460, 360}},  {SDLK_RIGHT, {820, 360}}, {SDLK_d, {820, 360}},
                          {SDLK_UP, {640, 540}},   {SDLK_w, {640, 540}},  {SDLK_SPACE, {640, 540}}, {SDLK_DOWN, {640, 180}},
                          {SDLK_s, {640, 180}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Key(SDL_KEYDOWN, c.key);
        world.Step();
        ASSERT_EQ(input.touchCount(), 1);
        EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(input.GetTouch(0).position, glm::vec2(640, 360));
        // The key is still held here: the swipe ends by itself one step after it began and doesn't
        // wait for the release.
        world.Step();
        ASSERT_EQ(input.touchCount(), 1);
        EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
        EXPECT_EQ(input.GetTouch(0).position, c.end);
        Key(SDL_KEYUP, c.key);
        world.Step();
        EXPECT_EQ(input.touchCount(), 0);
    }
}

TEST_F(SdlInputTest, AKeySwipeLeavesTheMouseTouchAloneAndOtherKeysSwipeNothing) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Key(SDL_KEYDOWN, SDLK_RIGHT);
    Key(SDL_KEYDOWN, SDLK_x);
    world.Step();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_NE(input.GetTouch(1).fingerId, 0);
    // One step ends the swipe and the next removes it, leaving the held mouse touch, which has not
    // moved.
    world.Step();
    world.Step();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

// Handle returns false to say that the run is over; the helpers above expect true for the events
// they send.
TEST_F(SdlInputTest, TheQuitEventEndsTheRun) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    EXPECT_FALSE(sdl.Handle(event));
}

}  // namespace

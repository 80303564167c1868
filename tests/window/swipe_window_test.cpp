#include <cmath>

#include "engine/core/game_object.h"
#include "run/runner/zorvik_character.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The track scene as a player gets it: its starter hands the runner to the touch reader and
// sets it running; input arrives as SDL events through the window.
class SwipeWindow : public WindowTest {
protected:
    ZorvikCharacter* StartTrack() {
        world->LoadScene("TrackRun");
        Frames(3);
        return world->FindObjectOfType<ZorvikCharacter>();
    }
    void PushKey(SDL_Keycode key, Uint32 type) const {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = SDL_GetWindowID(backend->window());
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
    // Presses and releases a key, then lets the lane switch finish.
    void Tap(SDL_Keycode key) {
        PushKey(key, SDL_KEYDOWN);
        Frames(1);
        PushKey(key, SDL_KEYUP);
        Frames(30);
    }
};

// The lane width of the track scene's streets.
constexpr float kLaneWidth = 3.0f;

TEST_F(SwipeWindow, AMouseSwipeToTheRightMovesTheRunnerOneLaneOnScreen) {
    ZorvikCharacter* runner = StartTrack();
    ASSERT_NE(runner, nullptr);
    const float startLane = runner->currentLane();
    const float startX = runner->transform().position().x;

    // Press, drag 150 pixels right over three frames, release.
    PushMouse(SDL_MOUSEBUTTONDOWN, 600, 400);
    Frames(1);
    for (const int x : {650, 700, 750}) {
        PushMouse(SDL_MOUSEMOTION, x, 400);
        Frames(1);
    }
    PushMouse(SDL_MOUSEBUTTONUP, 750, 400);
    Frames(30);
    EXPECT_FLOAT_EQ(runner->currentLane(), startLane + 1.0f);
    EXPECT_NEAR(runner->transform().position().x - startX, kLaneWidth, 0.3f);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("track_after_swipe")));
}

TEST_F(SwipeWindow, ArrowKeysSwipeTheRunnerBetweenLanes) {
    ZorvikCharacter* runner = StartTrack();
    ASSERT_NE(runner, nullptr);
    const float startLane = runner->currentLane();
    const float startX = runner->transform().position().x;

    Tap(SDLK_LEFT);
    EXPECT_FLOAT_EQ(runner->currentLane(), startLane - 1.0f);
    EXPECT_NEAR(runner->transform().position().x - startX, -kLaneWidth, 0.3f);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("track_after_left_key")));

    Tap(SDLK_d);
    Tap(SDLK_RIGHT);
    EXPECT_FLOAT_EQ(runner->currentLane(), startLane + 1.0f);
    EXPECT_NEAR(runner->transform().position().x - startX, kLaneWidth, 0.3f);
}

}  // namespace

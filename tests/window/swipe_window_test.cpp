#include "engine/core/game_object.h"
#include "run/rules/game_rules.h"
#include "run/runner/input_listener.h"
#include "run/runner/read_controls.h"
#include "run/runner/zorvik_character.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// Rules that hand the gesture reader the scene's runner.
class SceneRules : public GameRules {
public:
    ZorvikCharacter* runner = nullptr;
    ZorvikCharacter* character() const override { return runner; }
};

class SwipeWindow : public WindowTest {};

TEST_F(SwipeWindow, AMouseSwipeToTheRightMovesTheRunnerOneLane) {
    world->LoadScene("TrackRun");
    Frames(1);
    ZorvikCharacter* runner = world->FindObjectOfType<ZorvikCharacter>();
    ASSERT_NE(runner, nullptr);
    runner->SetInput(runner->gameObject().AddComponent<InputListener>());
    auto* rules = world->CreateGameObject("Rules")->AddComponent<SceneRules>();
    rules->runner = runner;
    rules->Initialize();
    world->CreateGameObject("Controls")->AddComponent<ReadControls>();
    runner->SetCurrentSpeed(5.0f);
    runner->StartMovement();
    Frames(2);
    const float startLane = runner->currentLane();

    // Press, drag 150 pixels right over three frames, release: SDL events through the window.
    PushMouse(SDL_MOUSEBUTTONDOWN, 600, 400);
    Frames(1);
    for (const int x : {650, 700, 750}) {
        PushMouse(SDL_MOUSEMOTION, x, 400);
        Frames(1);
    }
    PushMouse(SDL_MOUSEBUTTONUP, 750, 400);
    Frames(10);
    EXPECT_FLOAT_EQ(runner->currentLane(), startLane + 1.0f);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("track_after_swipe")));
}

}  // namespace

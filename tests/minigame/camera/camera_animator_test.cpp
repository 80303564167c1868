/*
 * Moves a camera with CameraAnimator inside a simulated world and checks where the camera, the fog
 * and the clouds end up. The fixture prepares a 16:9 screen and an orthographic camera, then hands
 * them to the animator; the tests start an operation, advance frames with Steps and read the
 * result. Durations turn into frame counts at 60 frames a second, so a move of 2 seconds takes 120
 * steps. Starting a new operation replaces the running one, and completion callbacks are counted
 * to show when and how often they run.
 */
#include "minigame/camera/camera_animator.h"

#include <gtest/gtest.h>

#include "character/effects/cloud_controller.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::CameraAnimator;

class CameraMoves : public test::MiniGameWorld {
protected:
    // The order matters: pose, size, aspect, scale mode and fog are all in place before InitGamera
    // runs. The position (7, 20, -5) and the size 8 set here are what the reset and game camera
    // tests expect to get back.
    CameraMoves() {
        // The screen has the same 16:9 ratio as the virtual aspect below, so the fit changes
        // nothing here and orthographicSize equals the virtual size until a test resizes the
        // screen.
        world.input().SetScreenSize(1600, 900);
        engine::GameObject* const object = world.CreateGameObject("Main Camera");
        object->transform().SetPositionAndRotation({7.0f, 20.0f, -5.0f}, engine::Quat::Euler(60.0f, 0.0f, 0.0f));
        camera = object->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8.0f;
        animator = object->AddComponent<CameraAnimator>();
        animator->SetVirtualAspectRatio(16.0f / 9.0f);
        animator->SetScaleMode(2);
        fog = world.CreateGameObject("Fog");
        animator->SetFogTransform(fog);
        animator->InitGamera();
    }

    engine::Camera* camera = nullptr;
    CameraAnimator* animator = nullptr;
    engine::GameObject* fog = nullptr;
};

TEST_F(CameraMoves, FitViewportFollowsTheModeAndGetVirtualSizeInvertsIt) {
    struct Case {
        int mode;
        int width;
        int height;
        float size;
    };
    const float ratio = 16.0f / 9.0f;
    // Mode 0 keeps the size whatever the ratio. Mode 1 on a square screen gives 16/9 * 5.5 = 9.78.
    // Mode 2 keeps 5.5 on a screen wider than 16:9, but at 1200x900 it gives 9.78 / 1.333 = 7.33,
    // whose half width 7.33 * 1.333 is again 9.78.
    const Case cases[] = {
        {0, 1600, 900, 5.5f},
        {1, 1600, 900, 5.5f},
        {1, 1000, 1000, ratio * 5.5f},
        {2, 2000, 900, 5.5f},
        {2, 1200, 900, ratio * 5.5f / (1200.0f / 900.0f)},  // narrow: the design's width stays in view
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.width << "x" << c.height);
        world.input().SetScreenSize(c.width, c.height);
        animator->SetScaleMode(c.mode);
        animator->FitViewport(5.5f);
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f);
        // Reading the size back must undo the factor of the current mode and screen, so all the
        // cases return the 5.5 that was passed in.
        EXPECT_NEAR(animator->GetVirtualSize(), 5.5f, 1e-4f);
    }
    // The last case left a 4:3 screen, yet the camera's aspect is the virtual 16:9 and not the
    // screen's 1.33.
    EXPECT_FLOAT_EQ(camera->aspect, ratio);
}

TEST_F(CameraMoves, APerspectiveCameraIgnoresTheFit) {
    camera->orthographic = false;
    // A size that FitViewport(5.5) would not produce here, so finding it unchanged shows that the
    // call wrote nothing.
    camera->orthographicSize = 3.0f;
    animator->FitViewport(5.5f);
    EXPECT_EQ(camera->orthographicSize, 3.0f);
    EXPECT_EQ(animator->GetVirtualSize(), 0.0f);
}

TEST_F(CameraMoves, SetGameCameraFinishesOnTimeEvenWhilePaused) {
    // A move of zero duration takes the camera away from its start, so the return checked further
    // down is a real journey.
    animator->MoveCamera({0.0f, 30.0f, 0.0f}, 0.0f, nullptr);
    Steps(3);
    // With the time scale at zero, scaled time stands still; the move still finishes because it
    // runs on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    int calls = 0;
    animator->SetGameCamera(2.0f, [&calls] { ++calls; });
    // One frame short of the 120 that 2 seconds take.
    Steps(119);
    EXPECT_EQ(calls, 0);
    Steps(1);  // the end value lands on the last frame of the move
    EXPECT_NEAR(animator->GetVirtualSize(), CameraAnimator::kGameSize, 1e-4f);
    EXPECT_NEAR(fog->transform().localScale().x, 1.3f, 1e-4f);
    EXPECT_EQ(calls, 0);
    Steps(1);  // and the callback comes one frame later
    EXPECT_EQ(calls, 1);
    const engine::Vector3 position = camera->transform().position();
    EXPECT_NEAR(position.x, 7.0f, 1e-4f);
    EXPECT_NEAR(position.y, 20.0f, 1e-4f);
    EXPECT_NEAR(position.z, -5.0f, 1e-4f);
    EXPECT_LT(engine::Quat::Angle(camera->transform().rotation(), animator->initialRotation()), 0.01f);
    // Further frames show that the callback is dropped after its single call.
    Steps(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(CameraMoves, ANewOperationCancelsTheCallbackOfTheOldOne) {
    int first = 0;
    int second = 0;
    animator->ZoomSize(11.0f, 1.0f, [&first] { ++first; });
    // 20 of the zoom's 60 frames, so it is replaced while still under way.
    Steps(20);
    animator->FocusTarget(engine::Vector3(7.0f, 0.0f, 5.0f), 3.0f, 0.5f, [&second] { ++second; });
    // Long enough for the abandoned zoom to have ended as well, so a count of zero means its
    // callback was cancelled and not merely late. The size settles at the focus value 3, not at
    // 11.
    Steps(120);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(animator->GetVirtualSize(), 3.0f, 1e-4f);
}

// The arguments are elapsed time and duration. Half the time gives half the way, time past the end
// stays at 1, and a zero duration gives 1 instead of dividing zero by zero.
TEST_F(CameraMoves, EaseIsASineInAndOut) {
    EXPECT_FLOAT_EQ(CameraAnimator::Ease(0.0f, 2.0f), 0.0f);
    EXPECT_NEAR(CameraAnimator::Ease(1.0f, 2.0f), 0.5f, 1e-6f);
    EXPECT_FLOAT_EQ(CameraAnimator::Ease(3.0f, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(CameraAnimator::Ease(0.0f, 0.0f), 1.0f);
    EXPECT_NEAR(CameraAnimator::FogScaleFor(11.0f), 1.0f, 1e-5f);
}

TEST_F(CameraMoves, ResetCameraIsImmediate) {
    animator->MoveCamera({1.0f, 2.0f, 3.0f}, 0.0f, nullptr);
    Steps(2);
    // No frame runs between this call and the checks, so the pose and size must be restored inside
    // the call itself.
    animator->ResetCamera();
    EXPECT_NEAR(camera->transform().position().y, 20.0f, 1e-4f);
    EXPECT_NEAR(camera->orthographicSize, 8.0f, 1e-4f);
}

TEST_F(CameraMoves, AZoomTellsTheSkyAndTheFogItsNewScale) {
    // The cloud controller is created after InitGamera and is not handed to the animator, unlike
    // the fog.
    auto* const sky = world.CreateGameObject("Sky")->AddComponent<CloudController>();
    animator->ZoomSize(5.5f, 0.5f, nullptr);
    Steps(40);
    EXPECT_NEAR(sky->globalScale(), 1.3f, 1e-4f);
    EXPECT_NEAR(fog->transform().localScale().x, 1.3f, 1e-4f);
    EXPECT_NEAR(animator->GetVirtualSize(), 5.5f, 1e-4f);
}

TEST_F(CameraMoves, FocusAndLookTurnTowardTheTarget) {
    engine::GameObject* const target = world.CreateGameObject("Target");
    target->transform().SetPosition({7.0f, 0.0f, 10.0f});
    // Taken from the start position, before the focus begins; the camera must end up looking along
    // this same direction.
    const engine::Quaternion toward = engine::Quat::LookRotation(target->transform().position() - camera->transform().position());
    int calls = 0;
    animator->FocusTarget(*target, 3.0f, 0.5f, [&calls] { ++calls; });
    Steps(40);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(engine::Quat::Angle(camera->transform().rotation(), toward), 0.01f);
    EXPECT_NEAR(animator->GetVirtualSize(), 3.0f, 1e-4f);

    // This lands beyond the target, at z 30 against 10, so the target now lies toward negative z
    // and LookAt has a large turn to make. The null callback leaves the count at 1.
    animator->MoveCamera({7.0f, 20.0f, 30.0f}, 0.5f, nullptr);
    Steps(40);
    animator->LookAt(*target, 0.5f, [&calls] { ++calls; });
    Steps(40);
    EXPECT_EQ(calls, 2);
    // The expected rotation is worked out again, because the camera no longer stands where the
    // first one was taken.
    EXPECT_LT(engine::Quat::Angle(camera->transform().rotation(),
                                  engine::Quat::LookRotation(target->transform().position() - camera->transform().position())),
              0.01f);
}

}  // namespace

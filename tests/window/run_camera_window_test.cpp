/*
 * Loads the track scene in a window and checks that the main camera trails the runner and that a
 * front crash plays a cut scene with the monkey in view. StartRun fills the runner and camera
 * pointers both tests use. World positions are projected to pixels, so colours are read exactly
 * where a body should appear.
 */
#include "engine/animation/playable_director.h"
#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "run/camera/camera_controller.h"
#include "run/kinematics/kinematics_manager.h"
#include "run/kinematics/monkey_controller.h"
#include "run/runner/zorvik_character.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

class RunCameraWindow : public WindowTest {
protected:
    // The scene must hold an object named "Runner", as the result of Find is used at once; a
    // missing component is left for the tests to assert.
    void StartRun() {
        world->LoadScene("TrackRun");
        Frames(2);
        runner = world->Find("Runner")->GetComponent<ZorvikCharacter>();
        camera = engine::Camera::main();
    }
    // Guards the pixel reads, since a projected point can fall outside the picture.
    bool OnScreen(glm::ivec2 at) const { return at.x >= 0 && at.x < windowtest::kWidth && at.y >= 0 && at.y < windowtest::kHeight; }

    ZorvikCharacter* runner = nullptr;
    const engine::Camera* camera = nullptr;
};

TEST_F(RunCameraWindow, TheRigFollowsBehindTheRunningRunner) {
    StartRun();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(camera, nullptr);
    EXPECT_NE(camera->transform().parent(), &runner->transform()) << "the rig is no child of the runner";
    Frames(120);
    // Proves that the rig had to move; beside a runner who never left, a camera standing still
    // could pass the checks below.
    ASSERT_GT(runner->currentDistance(), 15.0f) << "the runner ran";
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("run_camera_follow")));
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 body = runner->transform().position();
    EXPECT_LT(eye.z, body.z - 4.0f) << "behind";
    EXPECT_GT(eye.y, body.y + 2.0f) << "above";
    EXPECT_NEAR(eye.x, 0.0f, 1e-3f) << "on the centre line";
    // The runner's blue shirt in the lower middle of the picture.
    const glm::ivec2 shirt = Project(*camera, body + glm::vec3(0, 1.35f, 0));
    ASSERT_TRUE(OnScreen(shirt));
    EXPECT_NEAR(shirt.x, windowtest::kWidth / 2, 20);
    // Picture rows count downwards, so a larger y is lower on the screen.
    EXPECT_GT(shirt.y, windowtest::kHeight / 2);
    const glm::ivec3 atShirt = Pixel(frame, shirt);
    // Compares channels with each other instead of fixed values, which leaves room for shading.
    EXPECT_GT(atShirt.b, atShirt.r + 60);
}

TEST_F(RunCameraWindow, AFrontCrashCutSceneShowsTheMonkeyAtTheRunner) {
    StartRun();
    ASSERT_NE(runner, nullptr);
    Frames(60);
    KinematicsManager* manager = KinematicsManager::Instance();
    ASSERT_NE(manager, nullptr);
    runner->StopMovement();
    // The crash is handed straight to the manager, so the test needs no obstacle in the way.
    manager->PlayFrontCollision(engine::Collision{});
    const engine::PlayableDirector* director = manager->playing();
    ASSERT_NE(director, nullptr);
    Frames(50);
    // The cut scene must still be running here, or the picture would show what follows it.
    EXPECT_TRUE(director->isPlaying());
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("run_camera_crash_cut_scene")));
    const MonkeyController* monkey = manager->monkey();
    ASSERT_TRUE(monkey->gameObject().activeInHierarchy());
    const engine::Transform* body = monkey->transform().Find("Rig/Body");
    ASSERT_NE(body, nullptr);
    const glm::ivec2 at = Project(*camera, body->position());
    ASSERT_TRUE(OnScreen(at));
    const glm::ivec3 fur = Pixel(frame, at);
    EXPECT_GT(fur.r, fur.b + 40) << "the monkey's brown body";
    EXPECT_GT(fur.g, fur.b + 10);
}

}  // namespace

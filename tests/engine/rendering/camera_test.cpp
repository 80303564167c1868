/*
 * Covers which camera counts as the main one, when cameras render and call their hooks, and how
 * they convert between world, clip and screen space. The render tests put a probe beside each
 * camera and compare the shared journal it writes with the exact expected order. The projection
 * tests place a camera at a known pose and check points whose images can be worked out by hand, or
 * send a point to the screen and back.
 */
#include "engine/rendering/camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/rendering/render_texture.h"
#include "support/hook_recorder.h"

namespace {

using Journal = std::vector<std::string>;

// Writes its label and the hook's name to a journal it does not own. The journal must be set
// before the first render, because the hooks use the pointer without a check.
class RenderProbe : public engine::Component, public engine::CameraRenderHooks {
    ENGINE_COMPONENT_NAMED(RenderProbe, "CameraRenderProbe")
public:
    std::string label;
    Journal* journal = nullptr;
    std::function<void()> onPreRender;
    void OnPreRender() override {
        journal->push_back(label + ".pre");
        // Runs after the entry is written, so the journal shows the hook even when the callback
        // changes the world.
        if (onPreRender) onPreRender();
    }
    void OnPostRender() override { journal->push_back(label + ".post"); }
};

class Cameras : public ::testing::Test {
protected:
    engine::Camera* MakeCamera(const std::string& name, bool main) {
        engine::GameObject* object = world.CreateGameObject(name);
        // Tagged before the camera is added, so the camera has its tag from the start.
        if (main) object->SetTag("MainCamera");
        auto* camera = object->AddComponent<engine::Camera>();
        auto* probe = object->AddComponent<RenderProbe>();
        probe->label = name;
        probe->journal = &journal;
        return camera;
    }

    Journal journal;  // outlives the world, whose teardown still reports hooks
    engine::World world;
};

TEST_F(Cameras, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(engine::Camera::main(), nullptr);
    MakeCamera("Untagged", false);
    engine::Camera* first = MakeCamera("First", true);
    engine::Camera* second = MakeCamera("Second", true);
    EXPECT_EQ(engine::Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), second);
    // Deactivating the object rules its camera out just as disabling the component does.
    second->gameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    // Enabled again, the first camera is found once more, although the second is still inactive.
    first->SetEnabled(true);
    EXPECT_EQ(engine::Camera::main(), first);
}

TEST_F(Cameras, EachEnabledCameraRendersAfterLateUpdateWithItsHooksAround) {
    world.time().fixedDeltaTime = 1.0;
    auto* recorder = world.CreateGameObject("Scene")->AddComponent<test::HookRecorder>();
    recorder->journal = &journal;
    // A step before the cameras exist lets the recorder get its first-frame hooks over with; the
    // clear below drops them from the journal.
    world.Step();
    MakeCamera("A", false);
    // B has its camera disabled and so does not render. C does render, but its probe is disabled,
    // so its hooks stay silent. Neither leaves an entry.
    MakeCamera("B", true)->SetEnabled(false);
    MakeCamera("C", false)->GetComponent<RenderProbe>()->SetEnabled(false);
    journal.clear();

    world.Step();
    EXPECT_EQ(journal, (Journal{"r.Update", "r.LateUpdate", "A.pre", "A.post"}));
}

TEST_F(Cameras, AHookMayDestroyACameraStillToRender) {
    engine::Camera* first = MakeCamera("First", false);
    engine::Camera* second = MakeCamera("Second", false);
    // Destroys the second camera while the first is rendering, so the pass must notice that a
    // camera due later in the same frame is gone. The captured locals outlive the step that runs
    // this.
    first->GetComponent<RenderProbe>()->onPreRender = [&] { world.DestroyImmediate(&second->gameObject()); };
    world.Step();
    EXPECT_EQ(journal, (Journal{"First.pre", "First.post"}));
}

TEST(CamerasAcrossWorlds, EachWorldRendersOnlyItsOwnCameras) {
    // Declared before the world, so it is still there for hooks reported while the world is torn
    // down.
    Journal journal;
    engine::World first;
    engine::GameObject* object = first.CreateGameObject("Cam");
    object->AddComponent<engine::Camera>();
    auto* probe = object->AddComponent<RenderProbe>();
    probe->label = "first";
    probe->journal = &journal;
    {
        engine::World second;
        second.CreateGameObject("Other")->AddComponent<engine::Camera>();
        // Stepping the inner world must not run the outer camera's hooks, which would write to the
        // journal.
        second.Step();
        EXPECT_TRUE(journal.empty());
        EXPECT_EQ(engine::Camera::main(), nullptr);
    }
    first.Step();
    EXPECT_EQ(journal, (Journal{"first.pre", "first.post"}));
}

}  // namespace

namespace {

TEST(CameraProjection, APointAheadProjectsToTheCentreAndOneToTheRightToTheRightHalf) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Camera");
    object->transform().SetPosition({1.0f, 2.0f, -5.0f});
    const auto* camera = object->AddComponent<engine::Camera>();
    // The view matrix applies first, then the projection, as glm multiplies column vectors from
    // the right.
    const glm::mat4 clip = camera->ProjectionMatrix(16.0f / 9.0f) * camera->worldToCameraMatrix();
    const auto ndc = [&clip](glm::vec3 p) {
        const glm::vec4 c = clip * glm::vec4(p, 1.0f);
        return glm::vec3(c) / c.w;
    };
    // Shares the camera's x and y and lies 10 ahead along z, so it must land in the centre, with
    // its depth inside the -1 to 1 range.
    const glm::vec3 ahead = ndc({1.0f, 2.0f, 5.0f});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
    EXPECT_GT(ahead.z, -1.0f);
    EXPECT_LT(ahead.z, 1.0f);
    EXPECT_GT(ndc({2.0f, 2.0f, 5.0f}).x, 0.0f);
    EXPECT_GT(ndc({1.0f, 3.0f, 5.0f}).y, 0.0f);
    // Behind the camera is outside the clip volume.
    EXPECT_LT((clip * glm::vec4(1.0f, 2.0f, -10.0f, 1.0f)).w, 0.0f);
}

}  // namespace

namespace {

TEST(CameraView, ASetViewReplacesTheAutomaticOneUntilReset) {
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Camera");
    object->transform().SetPosition({1.0f, 2.0f, -5.0f});
    auto* camera = object->AddComponent<engine::Camera>();
    const glm::mat4 automatic = camera->worldToCameraMatrix();
    EXPECT_FALSE(camera->hasCustomWorldToCameraMatrix());
    // Shifted half a unit from the automatic view, so the two matrices cannot be confused.
    const glm::mat4 custom = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f, 0.0f, 0.0f)) * automatic;
    camera->SetWorldToCameraMatrix(custom);
    EXPECT_TRUE(camera->hasCustomWorldToCameraMatrix());
    object->transform().SetPosition({9.0f, 9.0f, 9.0f});
    EXPECT_EQ(camera->worldToCameraMatrix(), custom) << "the pose no longer counts";
    camera->ResetWorldToCameraMatrix();
    // After the reset the view follows the transform again, so the first pose has to be restored
    // before the matrices can match.
    object->transform().SetPosition({1.0f, 2.0f, -5.0f});
    EXPECT_EQ(camera->worldToCameraMatrix(), automatic);
}

TEST(CameraProjection, OrthographicSizeIsHalfTheViewHeightAtAnyDepth) {
    engine::World world;
    auto* camera = world.CreateGameObject("Camera")->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 4.0f;
    const glm::mat4 clip = camera->ProjectionMatrix(2.0f) * camera->worldToCameraMatrix();
    for (const float depth : {1.0f, 50.0f}) {
        // Half the height is 4 and an aspect of 2 makes half the width 8, so this point is the
        // view's upper right corner and maps to (1, 1). A perspective camera would draw it nearer
        // the centre at depth 50 than at depth 1.
        const glm::vec4 corner = clip * glm::vec4(8.0f, 4.0f, depth, 1.0f);
        EXPECT_NEAR(corner.x / corner.w, 1.0f, 1e-5f) << depth;
        EXPECT_NEAR(corner.y / corner.w, 1.0f, 1e-5f) << depth;
    }
}

TEST_F(Cameras, TheViewportAspectIsThatOfItsRectOnTheScreenOrItsTarget) {
    const engine::World::Scope scope(world);
    world.input().SetScreenSize(1600, 900);
    engine::Camera* const camera = MakeCamera("Main", true);
    EXPECT_FLOAT_EQ(camera->viewportAspect(), 16.0f / 9.0f);
    camera->rect = {0.0f, 0.0f, 0.5f, 1.0f};
    // Half of 1600 over 900.
    EXPECT_FLOAT_EQ(camera->viewportAspect(), 8.0f / 9.0f);
    engine::RenderTexture texture(512, 256, 16, engine::RenderTextureFormat::ARGB32);
    camera->targetTexture = &texture;
    // The rectangle still halves the width, now of the texture: 256 over 256. The screen no longer
    // counts.
    EXPECT_FLOAT_EQ(camera->viewportAspect(), 1.0f);
    camera->rect = {0.0f, 0.0f, 0.0f, 1.0f};
    // A zero width gives 1 instead of an aspect of 0.
    EXPECT_FLOAT_EQ(camera->viewportAspect(), 1.0f);  // an empty viewport
    camera->targetTexture = nullptr;
    // The caller's aspect is used until the camera is given one of its own, which then wins.
    EXPECT_FLOAT_EQ(camera->projectionAspect(2.0f), 2.0f);
    camera->aspect = 1.5f;
    EXPECT_FLOAT_EQ(camera->projectionAspect(2.0f), 1.5f);
}

}  // namespace

namespace {

TEST_F(Cameras, ScreenPointsAndRaysMeetAtTheSameWorldPointsInsideItsViewport) {
    const engine::World::Scope scope(world);
    world.input().SetScreenSize(800, 600);
    engine::Camera* const camera = MakeCamera("Main", true);
    camera->transform().SetPosition({1.0f, 2.0f, -5.0f});
    const glm::vec3 centre = camera->WorldToScreenPoint({1.0f, 2.0f, 5.0f});
    EXPECT_NEAR(centre.x, 400.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 300.0f, 1e-3f);
    // The third component is the depth in front of the camera in world units: from z -5 to z 5.
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    const engine::Ray straight = camera->ScreenPointToRay({400.0f, 300.0f});
    EXPECT_NEAR(straight.direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(straight.origin.x, 1.0f, 1e-4f);
    // A point up and to the right: its pixel's ray passes through it; the right half of the
    // viewport on the right of the screen takes the same point further right.
    const glm::vec3 point{3.0f, 3.0f, 9.0f};
    // The second rectangle moves the viewport and also halves its aspect, so both conversions must
    // take both into account.
    for (const glm::vec4 rect : {glm::vec4(0, 0, 1, 1), glm::vec4(0.5f, 0, 0.5f, 1)}) {
        camera->rect = rect;
        const glm::vec3 pixel = camera->WorldToScreenPoint(point);
        // The right side is the middle of the viewport: 400 for the full screen, and 400 + 0.5 *
        // 800 * 0.5 = 600 for the right half.
        EXPECT_GT(pixel.x, 400.0f + rect.x * 800.0f * 0.5f);
        EXPECT_GT(pixel.y, 300.0f);
        const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(pixel));
        // Going the straight distance to the point along the ray ends at the point only if the
        // direction has unit length and aims exactly at it.
        const glm::vec3 reached = ray.GetPoint(glm::length(point - ray.origin));
        EXPECT_NEAR(reached.x, point.x, 1e-3f) << rect.x;
        EXPECT_NEAR(reached.y, point.y, 1e-3f) << rect.x;
        EXPECT_NEAR(reached.z, point.z, 1e-3f) << rect.x;
    }
}

}  // namespace

namespace {

// An orthographic camera maps the screen onto a plane of world units: a pixel goes back to the
// world point it came from, at that point's depth, for either projection.
TEST_F(Cameras, ScreenToWorldPointUndoesWorldToScreenPoint) {
    const engine::World::Scope scope(world);
    world.input().SetScreenSize(800, 400);
    engine::Camera* const camera = MakeCamera("Main", true);
    camera->transform().SetPosition({2.0f, 1.0f, -10.0f});
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        camera->orthographicSize = 5.0f;
        for (const glm::vec3 point : {glm::vec3(2.0f, 1.0f, 0.0f), glm::vec3(-4.0f, 3.5f, 2.0f), glm::vec3(11.0f, -2.0f, 5.0f)}) {
            const glm::vec3 pixel = camera->WorldToScreenPoint(point);
            // The pixel keeps its depth in z, without which a perspective camera could not tell
            // which point along the pixel's ray is meant.
            const glm::vec3 back = camera->ScreenToWorldPoint(pixel);
            EXPECT_NEAR(back.x, point.x, 1e-3f) << orthographic;
            EXPECT_NEAR(back.y, point.y, 1e-3f) << orthographic;
            EXPECT_NEAR(back.z, point.z, 1e-3f) << orthographic;
        }
    }
    // Orthographic: the screen's corners are half the size up and size times aspect across.
    camera->orthographic = true;
    // The top right pixel of an 800 by 400 screen. With size 5 and aspect 2 it lies 10 across and
    // 5 up from the camera, and a depth of 10 from z -10 gives z 0.
    const glm::vec3 corner = camera->ScreenToWorldPoint({800.0f, 400.0f, 10.0f});
    EXPECT_NEAR(corner.x, 2.0f + 10.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 1.0f + 5.0f, 1e-3f);
    EXPECT_NEAR(corner.z, 0.0f, 1e-3f);
}

}  // namespace

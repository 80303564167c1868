/*
 * Poses the runner template on a plain floor and checks that its armature moves from the intro
 * through the run to the crash. SetUp builds the floor, camera and runner, and switches off the
 * runner's own control so that only the armature moves him. The test compares the animator's state
 * names and looks for skin colour where the head bone projects, which ties the drawn mesh to the
 * skeleton.
 */
#include <string>

#include "character/armature/character_armature.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "run/runner/zorvik_character.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The runner template on a floor, seen from its front left, switched through idle, run and
// crash by its armature; each pose is written as a screenshot.
class RunnerStatesWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!backend) return;
        engine::GameObject* floor = world->CreateGameObject("Floor");
        floor->SetLayer(engine::Layers::NameToLayer("Floor"));
        // The floor is 1 unit high, so a centre at -0.5 puts its top at y 0, where the runner
        // stands.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->transform().SetLocalScale({20, 1, 20});
        floor->AddComponent<engine::BoxCollider>();
        floor->AddComponent<engine::MeshFilter>();
        floor->AddComponent<engine::MeshRenderer>()->color = {0.55f, 0.55f, 0.5f, 1.0f};
        engine::GameObject* eye = world->CreateGameObject("Camera");
        // HeadPixel finds this camera through Camera::main(), which goes by the tag.
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->transform().SetPosition({2.6f, 1.9f, 3.6f});
        eye->transform().LookAt({0, 0.9f, 0});
        eye->AddComponent<engine::Camera>();
        runner = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Runner/Runner"));
        ZorvikCharacter* character = runner->GetComponent<ZorvikCharacter>();
        character->SetEnabled(false);  // posed, not running
        character->motor()->SetEnabled(false);
        armature = character->armature();
    }
    // No frame runs between saving and capturing, so the file and the returned picture show the
    // same pose.
    engine::RgbaImage Shot(const std::string& name) {
        EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath(name)));
        return backend->Capture();
    }
    // Skin-coloured pixels within 12 pixels of `at`.
    static int SkinNear(const engine::RgbaImage& image, glm::ivec2 at) {
        int count = 0;
        // Covers 25 by 25 pixels, 625 in total; the tests ask for more than 100 of them.
        for (int y = at.y - 12; y <= at.y + 12; ++y) {
            for (int x = at.x - 12; x <= at.x + 12; ++x) {
                const glm::ivec3 p = Pixel(image, {x, y});
                // The lead of red over blue keeps the floor out: its colour of 0.55 red and 0.5
                // blue differs by only about 13 of 255.
                if (p.r > p.b + 40 && p.r > 120) ++count;
            }
        }
        return count;
    }
    // The pixel the head's centre projects to.
    glm::ivec2 HeadPixel() const {
        const engine::Transform* head = armature->animator()->GetBoneTransform(engine::HumanBodyBones::Head);
        // The offset of 0.2 lies along the bone's own axis, so it turns with the head when the
        // runner falls.
        return Project(*engine::Camera::main(), head->TransformPoint({0, 0.2f, 0}));
    }

    engine::GameObject* runner = nullptr;
    ZK::CharacterArmature* armature = nullptr;
};

TEST_F(RunnerStatesWindow, TheRunnerStandsRunsAndFallsBackOnACrash) {
    ASSERT_NE(armature, nullptr);
    armature->BeginIntroAnimation();
    Frames(10);
    EXPECT_EQ(armature->animator()->GetCurrentAnimatorStateInfo(0).name, "Intro");
    // Kept from the standing pose as the reference for the fall measured at the end.
    const glm::ivec2 standingHead = HeadPixel();
    const engine::RgbaImage idle = Shot("runner_idle");
    EXPECT_GT(SkinNear(idle, standingHead), 100) << "the head shows where the head bone is";

    armature->EndIntroAnimation(std::nullopt);
    // Leaves time for the change of state before its name is read.
    Frames(9);
    EXPECT_EQ(armature->animator()->GetCurrentAnimatorStateInfo(0).name, "Corre");
    Shot("runner_run");

    armature->Crash(0.0f, -4.5f);
    Frames(40);
    EXPECT_EQ(armature->animator()->GetCurrentAnimatorStateInfo(0).name, "Crash");
    // Read before the screenshot with no frame in between, so the point fits the picture.
    const glm::ivec2 fallenHead = HeadPixel();
    EXPECT_GT(SkinNear(Shot("runner_crash"), fallenHead), 100);
    // Pixel rows grow downwards, so a falling head gains y.
    EXPECT_GT(fallenHead.y, standingHead.y + 100) << "the head falls towards the floor";
}

}  // namespace

/*
 * Checks by counting red pixels that an attachment shows up on a character's head bone and is gone
 * once detached. The fixture stands a motionless runner before the main camera and can build a red
 * cap whose provider names the head as its root. The test projects the cap's expected place to one
 * pixel and samples the area around it before attaching, while attached and after detaching.
 */
#include <string>

#include "character/armature/character_armature.h"
#include "character/attachment/character_attachment.h"
#include "character/attachment/human_bone_root_provider.h"
#include "character/attachment/skinned_mesh_attachment.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/material.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/skinned_mesh_renderer.h"
#include "engine/resources/resources.h"
#include "run/runner/zorvik_character.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The runner template seen from the front, wearing a red cap attached to its head bone: a
// skinned mesh drawn with its shared material.
class AttachmentWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Without a backend there is nothing to build; armature then stays null.
        if (!backend) return;
        engine::GameObject* eye = world->CreateGameObject("Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->transform().SetPosition({0.0f, 1.6f, 2.4f});
        eye->transform().LookAt({0, 1.2f, 0});
        eye->AddComponent<engine::Camera>();
        runner = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Runner/Runner"));
        ZorvikCharacter* character = runner->GetComponent<ZorvikCharacter>();
        character->SetEnabled(false);  // posed, not running
        character->motor()->SetEnabled(false);
        armature = character->armature();
    }

    ZK::Attachment::CharacterAttachment* MakeCap() {
        engine::GameObject* cap = world->CreateGameObject("Cap");
        auto* attachment = cap->AddComponent<ZK::Attachment::CharacterAttachment>();
        auto* provider = cap->AddComponent<ZK::Attachment::HumanBoneRootProvider>();
        provider->SetBoneRoot(engine::HumanBodyBones::Head);
        attachment->SetBoneRootProvider(provider);
        engine::GameObject* mesh = world->CreateGameObject("CapMesh");
        // Passing false keeps the local values instead of the world pose, so the offset and scale
        // set next are relative to the cap's root.
        mesh->transform().SetParent(&cap->transform(), false);
        // The same 0.36 above the bone is projected in the test, so the two have to change
        // together.
        mesh->transform().SetLocalPosition({0, 0.36f, 0});
        mesh->transform().SetLocalScale({0.42f, 0.14f, 0.42f});
        mesh->AddComponent<engine::MeshFilter>();
        auto* renderer = mesh->AddComponent<engine::SkinnedMeshRenderer>();
        // The renderer is given the address of the fixture's own material, so red has to stay in
        // place while the cap is drawn.
        renderer->sharedMaterials = {&red};
        mesh->AddComponent<ZK::Attachment::SkinnedMeshAttachment>();
        return attachment;
    }

    // Red pixels within 10 pixels of `at`.
    static int RedNear(const engine::RgbaImage& image, glm::ivec2 at) {
        int count = 0;
        // The square is 21 x 21 = 441 pixels, which makes the test's limits of 20 and 200 about 5
        // and 45 percent of it.
        for (int y = at.y - 10; y <= at.y + 10; ++y) {
            for (int x = at.x - 10; x <= at.x + 10; ++x) {
                const glm::ivec3 p = Pixel(image, {x, y});
                // The material's 0.9 and 0.05 are about 230 and 13 at full brightness, so shading
                // may darken the cap to nearly half and it still counts.
                if (p.r > 120 && p.g < 70 && p.b < 70) ++count;
            }
        }
        return count;
    }

    engine::Material red{engine::Color{0.9f, 0.05f, 0.05f, 1.0f}};
    engine::GameObject* runner = nullptr;
    ZK::CharacterArmature* armature = nullptr;
};

TEST_F(AttachmentWindow, ACapAttachedToTheHeadIsDrawnOnTheRunner) {
    ASSERT_NE(armature, nullptr);
    Frames(5);
    const engine::Transform* head = armature->animator()->GetBoneTransform(engine::HumanBodyBones::Head);
    ASSERT_NE(head, nullptr);
    // Computed once and reused for all three captures, which works only because the runner and the
    // camera stay where they are.
    const glm::ivec2 capPixel = Project(*engine::Camera::main(), head->TransformPoint({0, 0.36f, 0}));
    // This baseline shows that the runner itself has no red here that could pass for the cap.
    EXPECT_LT(RedNear(backend->Capture(), capPixel), 20) << "no cap before it is attached";

    ZK::Attachment::CharacterAttachment* cap = MakeCap();
    ASSERT_TRUE(cap->Attach(armature));
    Frames(3);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("runner_cap")));
    EXPECT_GT(RedNear(backend->Capture(), capPixel), 200) << "the cap sits on the head";

    ASSERT_TRUE(cap->Dettach(armature));
    // Detaching leaves the cap object alive, so it is moved 50 units down, far out of the camera's
    // view, before the last count.
    cap->transform().SetPosition({0, -50, 0});
    Frames(3);
    EXPECT_LT(RedNear(backend->Capture(), capPixel), 20) << "taken off";
}

}  // namespace

#include <string>

#include "character/armature/character_armature.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "run/runner/zorvik_character.h"
#include "screen_root.h"

namespace {

using windowtest::ScreenWindowTest;

// The game's runner seen from the front in the Disco set: the afro with its merged tail, the
// shirt and flares bound to the skeleton (the flares in the runner's colour), the platform
// shoes hung by bone name, the set's disco ball on the arm and, after a jump, its spotlight.
class OutfitWindow : public ScreenWindowTest {
protected:
    void SetUp() override {
        ScreenWindowTest::SetUp();
        if (IsSkipped()) return;
        AddDarkCamera();
        engine::Transform& eye = engine::Camera::main()->transform();
        eye.SetPosition({0.0f, 1.3f, 3.2f});
        eye.LookAt({0.0f, 1.0f, 0.0f});
        StartScreens();
        runner = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Runner/Runner"))->GetComponent<ZorvikCharacter>();
        runner->SetEnabled(false);  // posed, not running
        runner->motor()->SetEnabled(false);
        runner->customization()->ChangeByCustomizationString("H021C021L021B021");
    }
    glm::ivec2 At(const engine::HumanBodyBones bone, const glm::vec3 local) const {
        const engine::Transform* const transform = runner->armature()->animator()->GetBoneTransform(bone);
        return Project(*engine::Camera::main(), transform->TransformPoint(local));
    }

    ZorvikCharacter* runner = nullptr;
};

TEST_F(OutfitWindow, TheDiscoSetIsDrawnOnTheRunner) {
    ASSERT_NE(runner, nullptr);
    Frames(5);
    runner->armature()->animator()->Play("Jump 1");
    Frames(3);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("runner_disco_set")));

    const auto gold = [](const glm::ivec3 p) { return p.r > 180 && p.g > 130 && p.b < 90; };
    const auto white = [](const glm::ivec3 p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    const auto brown = [](const glm::ivec3 p) { return p.r < 90 && p.g < 60 && p.b < 40 && p.r > p.b; };
    using Bone = engine::HumanBodyBones;
    EXPECT_GT(CountNear(frame, At(Bone::Chest, {0.0f, 0.0f, 0.17f}), 8, white), 100) << "the white shirt";
    EXPECT_GT(CountNear(frame, At(Bone::LeftUpperLeg, {0.0f, -0.4f, 0.16f}), 6, gold), 60) << "Ruv's gold flares";
    EXPECT_GT(CountNear(frame, At(Bone::Head, {0.0f, 0.5f, 0.0f}), 8, brown), 60) << "the afro";
    EXPECT_GT(CountNear(frame, At(Bone::Head, {0.0f, 0.62f, 0.0f}), 12, gold), 20) << "the spotlight of the jump";
}

}  // namespace

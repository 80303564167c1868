#include <cstdlib>

#include "character/armature/character_armature.h"
#include "character/effects/animator_events.h"
#include "character/register_types.h"
#include "character/sets/set_controller.h"
#include "character/sets/set_customization.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "run/runner/zorvik_character.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The runner template seen from the side against a dark blue sky, wearing the Ninja set's
// template: its jump state's clip event names the set's "Jump" effect, a puff of grey smoke at
// the hips.
class SetEffectsWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (!backend) return;
        RegisterCharacterTypes();
        engine::GameObject* eye = world->CreateGameObject("Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->transform().SetPosition({3.0f, 1.1f, 0.0f});
        eye->transform().LookAt({0, 0.9f, 0});
        eye->AddComponent<engine::Camera>()->backgroundColor = kSky;
        runner = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Runner/Runner"))->GetComponent<ZorvikCharacter>();
        runner->SetEnabled(false);  // posed, not running
        runner->motor()->SetEnabled(false);
        const engine::GameObject* ninja = world->resources().LoadTemplate("Customization/Sets/Ninja");
        ASSERT_NE(ninja, nullptr);
        set = world->Instantiate(*ninja, &runner->transform())->GetComponent<ZK::SetController>();
    }

    // Pixels of the smoke's grey (not the sky, not the runner's colours) in a box around `at`.
    static int GreyNear(const engine::RgbaImage& image, glm::ivec2 at) {
        int count = 0;
        for (int y = at.y - 60; y <= at.y + 60; ++y) {
            for (int x = at.x - 60; x <= at.x + 60; ++x) {
                const glm::ivec3 p = Pixel(image, {x, y});
                const bool grey = std::abs(p.r - p.g) < 14 && std::abs(p.b - p.g) < 24 && p.g > 70 && p.g < 200;
                if (grey) ++count;
            }
        }
        return count;
    }

    static constexpr engine::Color kSky{0.08f, 0.1f, 0.22f, 1.0f};
    ZorvikCharacter* runner = nullptr;
    ZK::SetController* set = nullptr;
};

TEST_F(SetEffectsWindow, TheJumpClipEventPuffsTheSetsSmokeAtTheHips) {
    ASSERT_NE(set, nullptr);
    engine::Animator* animator = runner->armature()->animator();
    ASSERT_NE(animator, nullptr);
    Frames(3);
    runner->setCustomization()->SetCurrentSetObj(set);  // after its start, which checks the worn parts
    const engine::Transform* hips = animator->GetBoneTransform(engine::HumanBodyBones::Hips);
    ASSERT_NE(hips, nullptr);
    const glm::ivec2 at = Project(*engine::Camera::main(), hips->TransformPoint({0, -0.6f, 0}));
    const int before = GreyNear(backend->Capture(), at);

    animator->Play("Jump 1");
    Frames(8);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("set_effect_jump_smoke")));
    EXPECT_GT(GreyNear(backend->Capture(), at), before + 150) << "the smoke puff";
    EXPECT_EQ(runner->armature()->GetComponent<ZK::AnimatorEvents>()->effects().size(), 2u) << "the set's list (jump, slide), taken";
}

}  // namespace

/*
 * Plays the runner's jump and slide states with a set worn and judges the effects by counting
 * pixels in captured frames. The fixture poses a runner that doesn't run before a plain sky, so
 * what changes in the picture comes from the animation and its effects. Each test first hands the
 * set to the runner, measures a picture before the clip, plays the clip and compares. The limits
 * are mostly relative to that first picture, which keeps the runner's own colours out of the
 * result.
 */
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

using windowtest::kHeight;
using windowtest::kWidth;
using windowtest::WindowTest;

// The runner template seen from the side against a dark blue sky, wearing the Ninja set's
// template: its jump state's clip event names the set's "Jump" effect, a puff of grey smoke at
// the hips.
class SetEffectsWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Without a backend the set-up stops here and leaves runner and set null.
        if (!backend) return;
        RegisterCharacterTypes();
        engine::GameObject* eye = world->CreateGameObject("Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        // The camera stands 3 units out along x and looks at x = 0 at a height of 0.9, which gives
        // the side view.
        eye->transform().SetPosition({3.0f, 1.1f, 0.0f});
        eye->transform().LookAt({0, 0.9f, 0});
        eye->AddComponent<engine::Camera>()->backgroundColor = kSky;
        runner = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Runner/Runner"))->GetComponent<ZorvikCharacter>();
        runner->SetEnabled(false);  // posed, not running
        // The motor is switched off as well, so that the runner stays where the pixel areas are
        // measured.
        runner->motor()->SetEnabled(false);
        const engine::GameObject* ninja = world->resources().LoadTemplate("Customization/Sets/Ninja");
        // A failed assertion only leaves SetUp, with set still null, which is why the tests check
        // set themselves.
        ASSERT_NE(ninja, nullptr);
        set = world->Instantiate(*ninja, &runner->transform())->GetComponent<ZK::SetController>();
    }

    // Pixels of the smoke's grey (not the sky, not the runner's colours) in a box around `at`.
    static int GreyNear(const engine::RgbaImage& image, glm::ivec2 at) {
        // The box is 121 x 121 pixels. Grey means that red and blue lie close to green, with more
        // room for blue, at medium brightness. The sky is far too dark to count: its green is
        // about 26, and more than 70 is needed.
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
    // The point lies 0.6 below the hips in the bone's own space and is projected once, before the
    // jump. Both counts use this same box, even though the hips move in between.
    const glm::ivec2 at = Project(*engine::Camera::main(), hips->TransformPoint({0, -0.6f, 0}));
    // The runner may have grey pixels of its own, so the puff is measured as growth over this
    // count.
    const int before = GreyNear(backend->Capture(), at);

    animator->Play("Jump 1");
    Frames(8);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("set_effect_jump_smoke")));
    EXPECT_GT(GreyNear(backend->Capture(), at), before + 150) << "the smoke puff";
    EXPECT_EQ(runner->armature()->GetComponent<ZK::AnimatorEvents>()->effects().size(), 2u) << "the set's list (jump, slide), taken";
}

TEST_F(SetEffectsWindow, TheSlideClipEventVanishesTheRunnerInASmokeBombBeforeTheCamera) {
    ASSERT_NE(set, nullptr);
    engine::Animator* animator = runner->armature()->animator();
    ASSERT_NE(animator, nullptr);
    Frames(3);
    runner->setCustomization()->SetCurrentSetObj(set);
    // Colour parts from 0 to 1 become bytes; adding 0.5 before the cut rounds them. Red is 0.08 *
    // 255 + 0.5 = 20.9, so 20, and blue is 56.6, so 56.
    const glm::ivec3 sky = glm::ivec3(kSky.r * 255.0f + 0.5f, kSky.g * 255.0f + 0.5f, kSky.b * 255.0f + 0.5f);
    // The runner's column, the middle third of the picture.
    const glm::ivec2 from{kWidth / 3, 0};
    const glm::ivec2 to{2 * kWidth / 3, kHeight};
    // Pixels of the runner: neither sky nor smoke.
    const auto runnerPixels = [&](const engine::RgbaImage& image) {
        return Count(image, from, to, [&](const glm::ivec3 p) {
            const glm::ivec3 d = p - sky;
            const bool grey = std::abs(p.r - p.g) < 14 && std::abs(p.b - p.g) < 24 && p.g > 70 && p.g < 200;
            // The differences of the three channels are added up, so a pixel that is off by 4 in
            // each, 12 in all, still counts as sky.
            return std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 12 && !grey;
        });
    };
    const int body = runnerPixels(backend->Capture());
    // Later limits are fractions of body, so a picture without a runner has to stop the test here;
    // with body at 0 they would mean nothing.
    ASSERT_GT(body, 2000) << "the runner stands there";

    animator->Play("Slide");
    Frames(2);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("set_effect_slide_smoke_bomb")));
    // One capture serves both counts, so smoke and runner are judged at the same moment.
    const engine::RgbaImage vanished = backend->Capture();
    // The smoke is counted over the whole picture because it is in front of the camera, while the
    // runner is looked for only in the middle third. The grey limits match those of runnerPixels
    // and GreyNear and have to change together.
    const int grey = Count(vanished, {0, 0}, {kWidth, kHeight}, [](const glm::ivec3 p) {
        return std::abs(p.r - p.g) < 14 && std::abs(p.b - p.g) < 24 && p.g > 70 && p.g < 200;
    });
    EXPECT_GT(grey, 2000) << "the smoke in front of the camera";
    EXPECT_LT(runnerPixels(vanished), body / 4) << "the runner is gone";

    Frames(30);  // past the 0.3 s
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("set_effect_slide_back")));
    // Half of the first count is enough, which leaves room for a different pose after the slide.
    EXPECT_GT(runnerPixels(backend->Capture()), body / 2) << "the runner is back";
}

}  // namespace

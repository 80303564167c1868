/*
 * Checks how the head-look component carries its weight into the animator: as a mirrored float
 * parameter, as the look-at weight and, above zero, as the look-at position. The fixture runs one
 * frame, so each test begins with a weight of zero already written. Tests then change the weight
 * directly or through timed blends and step in frames of 0.1 s.
 */
#include <gtest/gtest.h>

#include "character/ik/character_ik_head_look.h"
#include "character/register_types.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/world.h"

namespace {

class HeadLook : public ::testing::Test {
protected:
    HeadLook() {
        RegisterCharacterTypes();
        // The parameter defaults to 0.5, so reading 0 later proves that the component wrote it.
        // The fixture keeps ownership of the controller, and the animator gets a plain pointer.
        controller = engine::AnimatorController::FromText("Animators/Look", R"({
          "parameters": [{"name": "look", "type": "float", "default": 0.5}],
          "layers": [{"ikPass": true, "states": [{"name": "Idle"}]}]})");
        engine::GameObject* model = world.CreateGameObject("Model");
        animator = model->AddComponent<engine::Animator>();
        animator->SetController(controller.get());
        look = model->AddComponent<ZK::CharacterIKHeadLook>();
        look->SetParameterHash(engine::Animator::StringToHash("look"));
        target = world.CreateGameObject("Target");
        // A position away from the origin lets a test tell a written target from an untouched one.
        target->transform().SetPosition({1, 2, 3});
        look->SetLookAtRoot(target);
        world.Step(kFrame);
    }
    static constexpr double kFrame = 0.1;

    engine::World world;
    std::unique_ptr<engine::AnimatorController> controller;
    engine::Animator* animator = nullptr;
    ZK::CharacterIKHeadLook* look = nullptr;
    engine::GameObject* target = nullptr;
};

TEST_F(HeadLook, AWeightOfZeroWritesTheMirrorAndTheLookAtWeightButNoTarget) {
    EXPECT_FLOAT_EQ(animator->GetFloat("look"), 0.0f);
    EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.0f);
    EXPECT_EQ(animator->lookAtPosition(), engine::Vector3(0.0f));
    // The new weight reaches the animator with the next step.
    look->SetWeight(0.5f);
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(animator->GetFloat("look"), 0.5f);
    EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.5f);
    EXPECT_EQ(animator->lookAtPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(HeadLook, LerpWeightBlendsFrameByFrameFromTheFrameOfTheCall) {
    look->LerpWeight(1.0f, 0.4f);
    EXPECT_FLOAT_EQ(look->weight(), 0.0f);
    // A blend of 0.4 s spans four frames of 0.1 s, so each adds a quarter. The fifth value shows
    // that the weight stays at its target afterwards.
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 1.0f};
    for (const float weight : expected) {
        world.Step(kFrame);
        EXPECT_NEAR(look->weight(), weight, 1e-5f);
    }
}

TEST_F(HeadLook, ANonPositiveTimeSetsTheTargetAtOnceAndALockRefusesBlends) {
    look->LerpWeight(0.8f, 0.0f);
    EXPECT_FLOAT_EQ(look->weight(), 0.8f);
    look->SetLockNewIntepolation(true);
    // With a time of 0 this call would set the weight to 0 at once, so a weight still at 0.8 shows
    // that the lock stops immediate changes too.
    look->LerpWeight(0.0f, 0.0f);
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(look->weight(), 0.8f);
}

TEST_F(HeadLook, BlendsStartedTogetherLeaveTheTargetOfTheOneEndingLast) {
    look->LerpWeight(1.0f, 0.2f);
    look->LerpWeight(0.5f, 0.4f);
    // Six frames last 0.6 s, past the end of both blends. The one of 0.4 s ends after the one of
    // 0.2 s, so its target of 0.5 remains.
    for (int i = 0; i < 6; ++i) world.Step(kFrame);
    EXPECT_FLOAT_EQ(look->weight(), 0.5f);
}

}  // namespace

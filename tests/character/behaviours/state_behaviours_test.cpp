/*
 * Checks behaviours that create a prop when an animator state is entered and retire it on entry or
 * exit, and one that blends and locks the head-look weight. As in a game, the states are reached
 * through a transition on the "show" bool, and tests then read the behaviour's instance from the
 * animator. Retiring has two stages, stopping the particles and destroying the object later, so
 * long steps are placed just before and just after each deadline. References that notice
 * destruction are used where a prop is expected to vanish.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/behaviours/animator_object_instancing.h"
#include "character/behaviours/armature_object_instancing.h"
#include "character/ik/character_ik_head_look.h"
#include "character/register_types.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/world.h"
#include "engine/rendering/particle_system.h"
#include "engine/resources/resources.h"
#include "support/data_folder.h"

namespace {

// An animator whose "Show" state (entered by the "show" bool, left when it clears) carries the
// behaviours given; the props are templates with a particle system.
class StateBehaviours : public ::testing::Test {
protected:
    // The two props differ in one component. Spark has a bare particle system, while GentleSpark
    // also carries ParticleStopAndDestroy, which changes how an instance is retired.
    StateBehaviours() {
        RegisterCharacterTypes();
        world.time().maximumDeltaTime = 10.0;  // long single frames stand for waits
        data.Write("Prefabs/Spark.json", R"({"name": "Spark", "components": [{"type": "ParticleSystem"}]})");
        data.Write("Prefabs/GentleSpark.json", R"({"name": "GentleSpark", "components": [
            {"type": "ParticleSystem"}, {"type": "ParticleStopAndDestroy"}]})");
    }

    // The argument must be a whole JSON array, as it is pasted in as the state's behaviours. The
    // controller file is written before the model that refers to it is loaded, and the last step
    // leaves the animator in Idle.
    void Build(const std::string& behaviours) {
        data.Write("Animators/Show.json", R"({"parameters": [{"name": "show", "type": "bool"}],
          "layers": [{"states": [{"name": "Idle"}, {"name": "Show", "behaviours": )" + behaviours + R"(}],
            "transitions": [{"from": "Idle", "to": "Show", "conditions": [{"parameter": "show", "mode": "if"}]},
                            {"from": "Show", "to": "Idle", "conditions": [{"parameter": "show", "mode": "ifNot"}]}]}]})");
        // Bone 18 maps to HandR, which sits one level down below Body, so finding it takes more
        // than a look at the model's direct children.
        data.Write("Prefabs/Model.json", R"({"name": "Model", "components": [{"type": "Animator", "fields": {
            "controller": {"asset": "Animators/Show"}, "humanBones": [{"bone": 18, "name": "HandR"}]}}],
            "children": [{"name": "Body", "children": [{"name": "HandR"}]}]})");
        model = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Model"));
        animator = model->GetComponent<engine::Animator>();
        world.Step();
    }
    // After this single step the state has been entered or left and its behaviours have been told.
    void Show(bool show) {
        animator->SetBool("show", show);
        world.Step();
    }

    // Declared before the world so that it is destroyed after it.
    test::DataFolder data;
    engine::World world;
    engine::GameObject* model = nullptr;
    engine::Animator* animator = nullptr;
};

// With the model at x 10, the local offset (0, 2, 0) comes out at (10, 2, 0) in the world. On exit
// the behaviour lets go of the instance at once, while the object itself lives on, stopped, for
// about five seconds.
TEST_F(StateBehaviours, ObjectInstancingPlacesTheInstanceLocallyUnderTheAnimatorsObject) {
    Build(R"([{"type": "AnimatorObjectInstancing", "fields": {"m_prefab": {"asset": "Prefabs/Spark"},
        "m_position": [0, 2, 0], "m_rotation": [0, 90, 0], "m_scale": [2, 2, 2], "destroyOnExit": true}}])");
    model->transform().SetPosition({10, 0, 0});
    Show(true);
    auto* behaviour = animator->GetBehaviour<ZK::AnimatorObjectInstancing>();
    engine::GameObject* instance = behaviour->instance.Get();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform().parent(), &model->transform());
    EXPECT_NEAR(instance->transform().position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(instance->transform().position().y, 2.0f, 1e-5f);
    EXPECT_NEAR(instance->transform().localScale().x, 2.0f, 1e-5f);

    Show(false);
    EXPECT_EQ(behaviour->instance.Get(), nullptr);
    EXPECT_FALSE(instance->GetComponent<engine::ParticleSystem>()->isPlaying()) << "stopped at once";
    // 4.9 s stays short of the five-second limit and the next 0.2 s passes it. The raw instance
    // pointer is not used after that, since the object may be gone.
    world.Step(4.9);
    EXPECT_FALSE(instance->isBeingDestroyed());
    world.Step(0.2);
    world.Step();
    EXPECT_EQ(behaviour->instance.Get(), nullptr);
}

// The prop is still parented to the model, but its position is taken as a world position: x is 1,
// where a local reading would give 11.
TEST_F(StateBehaviours, ObjectInstancingInWorldSpaceKeepsItsWorldPose) {
    Build(R"([{"type": "AnimatorObjectInstancing", "fields": {"m_prefab": {"asset": "Prefabs/Spark"},
        "m_useLocal": false, "m_position": [1, 2, 3]}}])");
    model->transform().SetPosition({10, 0, 0});
    Show(true);
    const engine::GameObject* instance = animator->GetBehaviour<ZK::AnimatorObjectInstancing>()->instance.Get();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform().parent(), &model->transform());
    EXPECT_NEAR(instance->transform().position().x, 1.0f, 1e-5f);
    EXPECT_NEAR(instance->transform().position().z, 3.0f, 1e-5f);
}

TEST_F(StateBehaviours, DestroyOnEnterWithoutAStopperStopsAtOnceAndDestroysAfterFiveSecondsWhateverTheStateDoes) {
    Build(R"([{"type": "AnimatorObjectInstancing", "fields": {"m_prefab": {"asset": "Prefabs/Spark"},
        "destroyOnEnter": true, "destroyOnExit": true}}])");
    Show(true);
    // The system is looked up in the world because the behaviour has already dropped its reference
    // by the end of the entry frame.
    std::vector<engine::ParticleSystem*> systems;
    world.FindObjectsOfType(systems);
    ASSERT_EQ(systems.size(), 1u);
    const engine::Ref<engine::ParticleSystem> spark = systems[0];
    EXPECT_FALSE(spark->isPlaying());
    EXPECT_EQ(animator->GetBehaviour<ZK::AnimatorObjectInstancing>()->instance.Get(), nullptr);
    Show(false);  // the exit finds no instance: the retired one keeps its own timer
    // The wait is 4.8 s and not 4.9 to leave room for the frame Show(false) has used. With the
    // next 0.3 s the total passes five seconds.
    world.Step(4.8);
    EXPECT_TRUE(spark.Get());
    world.Step(0.3);
    world.Step();
    EXPECT_FALSE(spark.Get());
}

// The two times add up: particles stop after the delay of 1 s, and the object goes 2 s after that.
// The steps reach 1.05 s (stopped), 2.95 s (still there) and 3.15 s (destroyed).
TEST_F(StateBehaviours, AStopAndDestroyComponentStopsAfterTheDelayAndDestroysLater) {
    Build(R"([{"type": "AnimatorObjectInstancing", "fields": {"m_prefab": {"asset": "Prefabs/GentleSpark"},
        "destroyOnEnter": true, "destroyDelay": 1, "destroyTime": 2}}])");
    Show(true);
    std::vector<engine::ParticleSystem*> systems;
    world.FindObjectsOfType(systems);
    ASSERT_EQ(systems.size(), 1u);
    const engine::Ref<engine::ParticleSystem> spark = systems[0];
    EXPECT_TRUE(spark->isPlaying());
    world.Step(1.05);
    EXPECT_FALSE(spark->isPlaying());
    world.Step(1.9);
    EXPECT_TRUE(spark.Get());
    world.Step(0.2);
    world.Step();
    EXPECT_FALSE(spark.Get());
}

TEST_F(StateBehaviours, ArmatureInstancingHangsThePropUnderTheHumanoidBoneAndDestroysItOnExit) {
    Build(R"([{"type": "ArmatureObjectInstancing", "fields": {"m_prefab": {"asset": "Prefabs/Spark"},
        "m_bone": 18, "m_localPosition": [0, 0.5, 0], "m_destroyOnExit": true}}])");
    Show(true);
    // Copied into a Ref of the test's own, so the prop can be followed after the state has ended.
    const engine::Ref<engine::GameObject> instance = animator->GetBehaviour<ZK::ArmatureObjectInstancing>()->instance;
    ASSERT_TRUE(instance.Get());
    EXPECT_EQ(instance->transform().parent()->gameObject().name(), "HandR");
    EXPECT_FLOAT_EQ(instance->transform().localPosition().y, 0.5f);
    Show(false);
    world.Step();
    EXPECT_FALSE(instance.Get());
}

// With no ParticleStopAndDestroy on the prop, the exit stops the particles immediately and
// destroyTime sets the wait, 1 s here, before the object goes.
TEST_F(StateBehaviours, ParticlesInstancingRetiresOnExit) {
    Build(R"([{"type": "ArmatureParticlesInstancing", "fields": {"m_prefab": {"asset": "Prefabs/Spark"},
        "m_bone": 18, "destroyOnExit": true, "destroyTime": 1}}])");
    Show(true);
    const engine::Ref<engine::GameObject> instance = animator->GetBehaviour<ZK::ArmatureParticlesInstancing>()->instance;
    ASSERT_TRUE(instance.Get());
    EXPECT_TRUE(instance->GetComponent<engine::ParticleSystem>()->isPlaying());
    Show(false);
    EXPECT_FALSE(instance->GetComponent<engine::ParticleSystem>()->isPlaying());
    world.Step(1.1);
    world.Step();
    EXPECT_FALSE(instance.Get());
}

// A duration of 0 makes the state's own blend reach weight 1 at once. The lock is taken after that
// blend begins, since the other order would shut it out as well.
TEST_F(StateBehaviours, HeadWeightBlendLocksOtherBlendsWhileTheStateRuns) {
    Build(R"([{"type": "HeadIKWeightInterpolation", "fields": {"m_targetWeight": 1, "m_interpolationDuration": 0}}])");
    auto* look = model->AddComponent<ZK::CharacterIKHeadLook>();
    world.Step();
    Show(true);
    EXPECT_FLOAT_EQ(look->weight(), 1.0f) << "its own blend starts before the lock";
    EXPECT_TRUE(look->lockNewIntepolation());
    // An outside request to drop to 0 with no blend time. Without the lock, the weight would be 0
    // after the next step.
    look->LerpWeight(0.0f, 0.0f);
    world.Step();
    EXPECT_FLOAT_EQ(look->weight(), 1.0f);
    Show(false);
    EXPECT_FALSE(look->lockNewIntepolation());
}

// The model has no CharacterIKHeadLook here, so entering and leaving must both cope with finding
// none. Being back in Idle shows that the animator got through both transitions.
TEST_F(StateBehaviours, HeadWeightBlendWithoutAHeadLookDoesNothing) {
    Build(R"([{"type": "HeadIKWeightInterpolation", "fields": {"m_targetWeight": 1}}])");
    Show(true);
    Show(false);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

}  // namespace

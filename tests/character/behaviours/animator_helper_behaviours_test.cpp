/*
 * Checks small animator behaviours that write parameters, layer weights or sounds when a state is
 * entered, updated or left. The tests mostly build a behaviour on the stack, set its fields and
 * call its state methods directly on a shared animator, so they decide the order of entry, update
 * and exit. One test goes through the animator itself, with a behaviour read from controller text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/behaviours/animation_event_sfx.h"
#include "character/behaviours/change_layer_weight_instant.h"
#include "character/behaviours/instant_random_animation.h"
#include "character/behaviours/mantain_parameter_value.h"
#include "character/behaviours/parameter_value_setter.h"
#include "character/behaviours/random_animation_over_time.h"
#include "character/behaviours/reset_animator_parameter.h"
#include "character/behaviours/reset_trigger_on_animation_transition.h"
#include "character/register_types.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

namespace {

// An animator with parameters of every type and two layers, "Base" and "Upper" (weight 0.4);
// the behaviours under test are called as the animator would call them.
class AnimatorHelpers : public ::testing::Test {
protected:
    AnimatorHelpers() {
        RegisterCharacterTypes();
        // Layers are numbered by their order here: Base is 0, Upper 1 and Face 2. Tests rely on
        // Upper weighing 0.4 and Face 0, and on the defaults 1.5, 7 and true.
        controller = engine::AnimatorController::FromText("Helpers", R"({
            "parameters": [{"name": "speed", "type": "float", "default": 1.5}, {"name": "idle", "type": "int", "default": 7},
                           {"name": "grounded", "type": "bool", "default": 1}, {"name": "jump", "type": "trigger"}],
            "layers": [{"name": "Base", "states": [{"name": "Run"}]},
                       {"name": "Upper", "weight": 0.4, "states": [{"name": "Wave"}]},
                       {"name": "Face", "weight": 0, "states": [{"name": "Blink"}]}]})");
        animator = world.CreateGameObject("Model")->AddComponent<engine::Animator>();
        // The animator gets a bare pointer; the fixture keeps the ownership.
        animator->SetController(controller.get());
    }
    static int Hash(const char* name) { return engine::Animator::StringToHash(name); }

    engine::World world;
    std::unique_ptr<engine::AnimatorController> controller;
    engine::Animator* animator = nullptr;
    // A blank state description, passed wherever a behaviour's signature asks for one.
    const engine::AnimatorStateInfo info{};
};

TEST_F(AnimatorHelpers, ARandomIdleIsDrawnAgainWhileItRepeatsAtMostFourTimes) {
    struct Case {
        int from;
        int to;
        int last;
        int draws;  // taken from the world's stream
    };
    // The upper bound is exclusive, so the range 2 to 3 can give only 2. With 0 as the last value
    // the first draw differs and is taken. With 2 as the last value every draw repeats it, and
    // after the fourth the repeat is accepted.
    for (const Case& c : {Case{2, 3, 0, 1}, Case{2, 3, 2, 4}}) {
        InstantRandomAnimation random;
        random.m_fromRandomValue = c.from;
        random.m_toRandomValue = c.to;
        random.m_parameterHash = Hash("idle");
        random.m_lastRandom = c.last;
        world.random().InitState(5);
        random.OnStateEnter(*animator, info, 0);
        EXPECT_EQ(animator->GetInteger("idle"), 2);
        EXPECT_EQ(random.m_lastRandom, 2);
        // A second generator with the same seed is moved on by the expected number of draws. If
        // the behaviour drew once more or once less, the next numbers of the two streams would
        // differ.
        engine::RandomGenerator copy(5);
        for (int i = 0; i < c.draws; ++i) copy.NextUInt();
        EXPECT_EQ(world.random().NextUInt(), copy.NextUInt()) << c.draws << " draws for last " << c.last;
    }
}

TEST_F(AnimatorHelpers, TheTimedSwitchRunsOnlyWhileItsLayerWeighsOrTheAnimatorHasOneLayer) {
    struct Case {
        int layer;
        bool switches;
    };
    world.Step();
    // Face has weight 0, so on layer 2 the unused value -1 stays. On layer 0 the switch happens,
    // and the range 3 to 4 can give only 3.
    for (const Case& c : {Case{0, true}, Case{2, false}}) {
        RandomAnimationOverTime over;
        over.m_fromRandomValue = 3;
        over.m_toRandomValue = 4;
        over.m_parameterHash = Hash("idle");
        over.m_switchFrequency = 0.01f;
        over.m_unusedParameterValue = -1;
        over.OnStateEnter(*animator, info, c.layer);
        EXPECT_EQ(animator->GetInteger("idle"), -1) << "entry writes the unused value";
        over.OnStateUpdate(*animator, info, c.layer);
        EXPECT_EQ(animator->GetInteger("idle"), c.switches ? 3 : -1) << "layer " << c.layer;
    }
}

TEST_F(AnimatorHelpers, TheSetterWritesByItsMask) {
    struct Case {
        int mask;
        bool onEnter;
        bool onUpdate;
        bool onExit;
    };
    // Mask 1 writes on entry and on exit, 2 on update, 4 at none of the three, and 0 on exit
    // alone.
    for (const Case& c : {Case{1, true, false, true}, Case{2, false, true, false}, Case{4, false, false, false},
                          Case{0, false, false, true}}) {
        ParameterValueSetter setter;
        setter.m_parameterHash = Hash("speed");
        setter.m_stateBitmask = c.mask;
        setter.m_floatValue = 9.0f;
        // Reads and clears in one go, so each check sees only the call just before it. Without the
        // reset to 0 a write on entry would still show after the update.
        const auto written = [this] {
            const bool was = animator->GetFloat("speed") == 9.0f;
            animator->SetFloat("speed", 0.0f);
            return was;
        };
        animator->SetFloat("speed", 0.0f);
        setter.OnStateEnter(*animator, info, 0);
        // The type is looked up on entry even for the masks that write nothing there.
        EXPECT_EQ(setter.m_parameterType, engine::AnimatorParameterType::Float);
        EXPECT_EQ(written(), c.onEnter) << "mask " << c.mask;
        setter.OnStateUpdate(*animator, info, 0);
        EXPECT_EQ(written(), c.onUpdate) << "mask " << c.mask;
        setter.OnStateExit(*animator, info, 0);
        EXPECT_EQ(written(), c.onExit) << "mask " << c.mask;
    }
}

TEST_F(AnimatorHelpers, TheSetterFiresATriggerAndTakesIntForAnUnknownHash) {
    ParameterValueSetter setter;
    setter.m_parameterHash = Hash("jump");
    setter.m_stateBitmask = 1;
    setter.OnStateEnter(*animator, info, 0);
    EXPECT_TRUE(animator->GetBool("jump"));
    // The same setter is used again, so the Int below also shows that entry replaces the Trigger
    // type found before.
    setter.m_parameterHash = Hash("nothing");
    setter.OnStateEnter(*animator, info, 0);
    EXPECT_EQ(setter.m_parameterType, engine::AnimatorParameterType::Int);
}

TEST_F(AnimatorHelpers, ALayerWeightWaitsForItsDependency) {
    struct Case {
        const char* depend;
        float required;
        float expected;
    };
    // Upper weighs 0.4, so a minimum of 0.5 blocks the change while exactly 0.4 lets it through. A
    // layer that does not exist sets no condition, even with a minimum of 10.
    for (const Case& c : {Case{"Upper", 0.5f, 0.0f}, Case{"Upper", 0.4f, 0.8f}, Case{"Missing", 10.0f, 0.8f}}) {
        // Clears the 0.8 that an earlier case may have left, or the check after entry would fail.
        animator->SetLayerWeight(2, 0.0f);
        ChangeLayerWeightInstant change;
        change.m_transition = TransitionState::Exit;
        change.m_layerId = "Face";
        change.m_weight = 0.8f;
        change.m_dependLayerId = c.depend;
        change.m_requiredMinWeight = c.required;
        change.OnStateEnter(*animator, info, 0);
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), 0.0f) << "set on exit only";
        change.OnStateExit(*animator, info, 0);
        EXPECT_FLOAT_EQ(animator->GetLayerWeight(2), c.expected) << c.depend << " " << c.required;
    }
}

TEST_F(AnimatorHelpers, AHeldValueIsWrittenBackOnEveryStepAndOnExit) {
    MantainParameterValue hold;
    hold.m_parameterHash = Hash("idle");
    animator->SetInteger("idle", 4);
    // Entry remembers the 4. The 9s written afterwards play the part of other code changing the
    // parameter while the state is active.
    hold.OnStateEnter(*animator, info, 0);
    animator->SetInteger("idle", 9);
    hold.OnStateUpdate(*animator, info, 0);
    EXPECT_EQ(animator->GetInteger("idle"), 4);
    animator->SetInteger("idle", 9);
    hold.OnStateExit(*animator, info, 0);
    EXPECT_EQ(animator->GetInteger("idle"), 4);

    // Unknown later: the remembered parameter is read again.
    hold.m_parameterHash = Hash("nothing");
    hold.OnStateEnter(*animator, info, 0);
    EXPECT_TRUE(hold.m_parameter.has_value());
}

TEST_F(AnimatorHelpers, AResetPutsTheListedParametersBackToTheirDefaultsAndLeavesTriggers) {
    animator->SetFloat("speed", 9.0f);
    animator->SetInteger("idle", 9);
    animator->SetBool("grounded", false);
    animator->SetTrigger("jump");
    ResetAnimatorParameter reset;
    reset.m_state = AnimationState::Exit;
    reset.m_parameterHashes = {Hash("speed"), Hash("idle"), Hash("grounded"), Hash("jump")};
    reset.OnStateEnter(*animator, info, 0);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 9.0f) << "on exit only";
    reset.OnStateExit(*animator, info, 0);
    // These are the defaults from the controller text, not the values the parameters had on entry.
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("idle"), 7);
    EXPECT_TRUE(animator->GetBool("grounded"));
    // The trigger is listed like the others but stays set, which gives the next behaviour
    // something to clear.
    EXPECT_TRUE(animator->GetBool("jump"));

    ResetTriggerOnAnimationTransition clear;
    clear.m_parameterHash = Hash("jump");
    clear.OnStateEnter(*animator, info, 0);
    EXPECT_FALSE(animator->GetBool("jump"));
}

TEST_F(AnimatorHelpers, BehavioursAreReadFromTheControllersStates) {
    auto state = engine::AnimatorController::FromText("Driven", R"({
        "parameters": [{"name": "speed", "type": "float"}],
        "layers": [{"states": [{"name": "Run", "behaviours": [{"type": "ParameterValueSetter", "fields": {
            "m_parameterHash": )" + std::to_string(Hash("speed")) + R"(, "m_stateBitmask": 1, "m_floatValue": 3}}]}]}]})");
    ASSERT_NE(state, nullptr);
    animator->SetController(state.get());
    // No method is called by hand this time: the step makes the animator enter Run, its only
    // state, and mask 1 writes the 3 on entry.
    world.Step();
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 3.0f);
}

TEST_F(AnimatorHelpers, PlaySfxPlaysOnlySourcesInRange) {
    engine::GameObject* object = world.CreateGameObject("Voice");
    auto* sfx = object->AddComponent<AnimationEventSFX>();
    auto* source = object->AddComponent<engine::AudioSource>();
    engine::AudioClip clip("step", 1.0f);
    source->SetClip(&clip);
    sfx->m_audios = {source};
    // With one source the only valid id is 0; 1 lies just past the end.
    for (const int id : {-1, 1, 7}) {
        sfx->PlaySFX(id);
        EXPECT_FALSE(source->isPlaying()) << id;
    }
    // The valid id comes last, because a source already playing would spoil the checks above.
    sfx->PlaySFX(0);
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace

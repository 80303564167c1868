/*
 * Checks the animator's state machine: how parameters choose transitions, how time moves a state
 * through its pass, and which input is refused. The fixture gives a shared graph to one animator,
 * and the tests set parameters, step the world and read the state of layer 0. Setting a parameter
 * changes no state until the next step, whereas Play switches at once. The remaining tests parse
 * small graphs of their own, apart from the last, which uses the shared one on an animator that
 * has not woken.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/register_animation_types.h"
#include "engine/core/world.h"
#include "support/component_fields.h"
#include "support/log_capture.h"

namespace {

using engine::Animator;
using engine::AnimatorController;

// "Open" names both a parameter and a state; the two are looked up separately. Run leaves by exit
// time alone, after 0.5 seconds at normal speed, and the two "Any" transitions can be taken from
// whichever state is current.
constexpr const char* kGraph = R"({
  "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Open", "type": "bool"},
                 {"name": "Level", "type": "int"}, {"name": "Speed", "type": "float", "default": 1}],
  "layers": [{"name": "Base", "defaultState": "Idle",
    "states": [{"name": "Idle"}, {"name": "Run", "length": 0.5}, {"name": "Open"}, {"name": "High"}, {"name": "Fast"}],
    "transitions": [
      {"from": "Idle", "to": "Run", "conditions": [{"parameter": "Go", "mode": "if"}]},
      {"from": "Run", "to": "Idle", "exitTime": 1},
      {"from": "Idle", "to": "Open", "conditions": [{"parameter": "Open", "mode": "if"}]},
      {"from": "Open", "to": "Idle", "conditions": [{"parameter": "Open", "mode": "ifNot"}]},
      {"from": "Any", "to": "High", "conditions": [{"parameter": "Level", "mode": "greater", "threshold": 2}]},
      {"from": "Any", "to": "Fast", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 3}]}]},
    {"name": "Top", "weight": 0.5, "states": [{"name": "Rest"}]}]})";

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        engine::RegisterAnimationTypes();
        controller = AnimatorController::FromText("Animators/Graph", kGraph);
        animator = world.CreateGameObject("Runner")->AddComponent<Animator>();
        animator->SetController(controller.get());
    }
    // Looks at layer 0 alone; what Top is doing does not show here.
    std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    engine::World world;
    // As a member it exists before the constructor body runs, so messages from loading the graph
    // are captured as well.
    test::LogCapture log;
    std::unique_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, TriggerIsConsumedByItsTransitionAndExitTimeReturns) {
    ASSERT_TRUE(controller);
    EXPECT_EQ(State(), "Idle");
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    animator->SetTrigger("Go");
    EXPECT_EQ(State(), "Idle");  // transitions are taken when the animator steps
    world.Step(0.1);
    EXPECT_EQ(State(), "Run");
    world.Step(0.3);
    // The step that took the transition added no time to Run: 0.3 seconds of its 0.5 give exactly
    // 0.6.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-5);
    // Brings the clock to 0.6 / 0.5 = 1.2, past the exit time of 1, so Run returns to Idle.
    world.Step(0.3);
    EXPECT_EQ(State(), "Idle");
    world.Step(0.1);
    EXPECT_EQ(State(), "Idle");  // the trigger was used up
}

TEST_F(AnimatorTest, BoolIntAndFloatConditionsAndAnyStateTransitions) {
    animator->SetBool("Open", true);
    world.Step(0.1);
    EXPECT_EQ(State(), "Open");
    animator->SetBool("Open", false);
    world.Step(0.1);
    EXPECT_EQ(State(), "Idle");
    // "greater" is strict: 2 does not pass the threshold of 2, and 3 below does.
    animator->SetInteger("Level", 2);
    world.Step(0.1);
    EXPECT_EQ(State(), "Idle");
    animator->SetInteger("Level", 3);
    world.Step(0.1);
    EXPECT_EQ(State(), "High");
    EXPECT_EQ(animator->GetInteger("Level"), 3);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
    animator->SetFloat("Speed", 4.0f);
    // Level is still 3, so the "Any" transition to High still holds and is listed first, yet Fast
    // is reached. A transition leading to the state already playing does not keep the animator
    // there.
    world.Step(0.1);
    EXPECT_EQ(State(), "Fast");
}

TEST_F(AnimatorTest, UnscaledModeRunsAtTimeScaleZeroAndNormalModeDoesNot) {
    world.time().timeScale = 0.0;
    animator->SetTrigger("Go");
    // Conditions are checked even when no time passes, so the trigger takes effect at time scale
    // 0.
    world.Step(0.1);
    EXPECT_EQ(State(), "Run");
    // Run needs time to reach its exit, and scaled time stands still, so any number of frames
    // leaves it there.
    world.StepFrames(60);
    EXPECT_EQ(State(), "Run");
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    // With unscaled time, 40 frames are enough to play Run's 0.5 seconds through and take its
    // exit.
    world.StepFrames(40);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ThePlaybackSpeedScalesEveryLayersTime) {
    animator->SetTrigger("Go");
    world.Step(0.1);
    ASSERT_EQ(State(), "Run");
    // Taken after the transition, so that the checks below measure just the time added by each
    // later step.
    const float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    animator->speed = 0.0f;
    world.Step(0.1);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before) << "speed 0 holds it";
    animator->speed = 2.5f;
    world.Step(0.1);
    // Adds 2.5 * 0.1 / 0.5 = 0.5 of a pass, which stays short of the exit time, so Run is still
    // the state being read.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before + 2.5f * 0.1f / 0.5f, 1e-5f);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesAreLoggedAndIgnored) {
    animator->SetTrigger("Missing");
    animator->SetBool("Go", true);  // a trigger, not a bool
    // Reading an unknown parameter gives false rather than failing.
    EXPECT_FALSE(animator->GetBool("Missing"));
    animator->Play("Nowhere");
    EXPECT_TRUE(log.Contains("parameter 'Missing' does not exist."));
    EXPECT_TRUE(log.Contains("state 'Nowhere' could not be found."));
    // The failed calls leave the animator usable: a known state still plays, and without a step.
    animator->Play("Open");
    EXPECT_EQ(State(), "Open");
    // A layer index out of range yields an info with an empty name.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(7).name, "");
}

TEST_F(AnimatorTest, PlayAtANormalizedTimeStartsTheStateThatFarIntoItsPass) {
    animator->Play("Run", 0, 0.5f);
    EXPECT_EQ(State(), "Run");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6);
    // Adds 0.1 / 0.5 = 0.2 to the starting point of 0.5.
    world.Step(0.1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.7f, 1e-5);
    // Replaying the current state goes back to the asked point; the exit time then counts from it.
    animator->Play("Run", 0, 0.9f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.9f, 1e-6);
    // From 0.9 this reaches 1.1 and passes the exit time. Had the replay been ignored, the clock
    // would stand at 0.7 + 0.2 = 0.9 and Run would still be playing.
    world.Step(0.1);
    EXPECT_EQ(State(), "Idle");
    // A layer out of range or an unknown state changes nothing.
    animator->Play("Run", 5, 0.5f);
    animator->Play("Nowhere", 0, 0.5f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(log.Contains("state 'Nowhere' could not be found."));
}

TEST(AnimatorSpeedParameter, AFloatParameterMultipliesTheStatesSpeedAndAnotherIsLoggedAndIgnored) {
    engine::RegisterAnimationTypes();
    engine::World world;
    test::LogCapture log;
    const auto controller = AnimatorController::FromText("Animators/Speed", R"({
      "parameters": [{"name": "speed", "type": "float", "default": 1}, {"name": "go", "type": "trigger"}],
      "layers": [{"name": "Base", "defaultState": "Show", "states": [
        {"name": "Show", "length": 1, "speed": 0.5, "speedParameter": "speed"},
        {"name": "Other", "length": 1, "speedParameter": "go"}], "transitions": []}]})");
    ASSERT_TRUE(controller);
    // The message comes while the graph is loaded, before an animator uses it. "go" is a trigger,
    // so Other loses its speed parameter but the graph is kept.
    EXPECT_TRUE(log.Contains("speed parameter 'go' is no float parameter"));
    Animator* const animator = world.CreateGameObject("Screen")->AddComponent<Animator>();
    animator->SetController(controller.get());
    world.Step(0.2);
    // The state's own speed and the parameter multiply: 0.2 * 0.5 * 1 = 0.1 of a one second pass.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f, 1e-5);
    animator->SetFloat("speed", 4.0f);
    world.Step(0.2);
    // The new value counts from the next step on: 0.2 * 0.5 * 4 = 0.4, added to the 0.1 already
    // played.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5);
    animator->Play("Other");
    world.Step(0.2);
    // With the parameter ignored, Other runs at plain speed, so 0.2 seconds are 0.2 of its pass.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-5);
}

TEST(AnimatorController, AParameterAnswersToItsNameHashAndToTheHashesListedBesideIt) {
    engine::World world;
    engine::RegisterAnimationTypes();
    const auto controller = AnimatorController::FromText("Animators/Alias", R"({
      "parameters": [{"name": "look", "type": "float", "hashes": [1164077320, -7]}, {"name": "other", "type": "float"}],
      "layers": [{"states": [{"name": "A"}]}]})");
    ASSERT_TRUE(controller);
    Animator* const animator = world.CreateGameObject("Runner")->AddComponent<Animator>();
    animator->SetController(controller.get());
    // The listed hashes add to the hash of the name and do not replace it. They are signed, so -7
    // is as good as any.
    for (const int hash : {Animator::StringToHash("look"), 1164077320, -7}) {
        // Reset by name on each pass, so that the 0.25 read back must come from this pass's write
        // by hash.
        animator->SetFloat("look", 0.0f);
        animator->SetFloat(hash, 0.25f);
        EXPECT_FLOAT_EQ(animator->GetFloat("look"), 0.25f) << hash;
        EXPECT_FLOAT_EQ(animator->GetFloat(hash), 0.25f) << hash;
    }
    EXPECT_FLOAT_EQ(animator->GetFloat("other"), 0.0f);
    // The result is the parameter's index in the graph text, whichever of its hashes was asked
    // for.
    EXPECT_EQ(controller->FindParameter(1164077320), 0);
    EXPECT_EQ(controller->FindParameter(Animator::StringToHash("other")), 1);
}

TEST(AnimatorController, InvalidGraphsAreLoggedAndNull) {
    engine::World world;
    test::LogCapture log;
    // Each text breaks one rule: no layers, no states, a default state or transition target that
    // is not in the layer, a condition on an undeclared parameter, an unknown type, a negative
    // length, and hashes that are no list, hold a string, or do not fit in 32 bits (4294967296 is
    // 2 to the power of 32).
    const char* const cases[] = {
        R"({"layers": []})",
        R"({"layers": [{"states": []}]})",
        R"({"layers": [{"states": [{"name": "A"}], "defaultState": "B"}]})",
        R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C"}]}]})",
        R"({"layers": [{"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A",
            "conditions": [{"parameter": "p", "mode": "if"}]}]}]})",
        R"({"parameters": [{"name": "p", "type": "vector"}], "layers": [{"states": [{"name": "A"}]}]})",
        R"({"layers": [{"states": [{"name": "A", "length": -1}]}]})",
        R"({"parameters": [{"name": "p", "type": "float", "hashes": 5}], "layers": [{"states": [{"name": "A"}]}]})",
        R"({"parameters": [{"name": "p", "type": "float", "hashes": ["5"]}], "layers": [{"states": [{"name": "A"}]}]})",
        R"({"parameters": [{"name": "p", "type": "float", "hashes": [4294967296]}], "layers": [{"states": [{"name": "A"}]}]})",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(AnimatorController::FromText("Animators/Bad", text)) << text;
    }
    EXPECT_TRUE(log.Contains("AnimatorController Animators/Bad"));
}

}  // namespace

namespace {

// An animator on an object that was never active has not woken: its parameters are left alone
// (the game sets them on copies of templates kept inactive) instead of writing out of bounds.
TEST(AnimatorAsleep, ParameterWritesOnAnAnimatorThatNeverWokeAreIgnored) {
    engine::RegisterAnimationTypes();
    engine::World world;
    const std::unique_ptr<AnimatorController> controller = AnimatorController::FromText("Animators/Graph", kGraph);
    engine::GameObject* const object = world.CreateGameObject("Hidden");
    // Must come before AddComponent: on an active object the animator would wake as it is added.
    object->SetActive(false);
    Animator* const animator = object->AddComponent<Animator>();
    // As a template's field sets it: the animator loads it when it wakes.
    test::SetField(*animator, "controller", engine::Ref<AnimatorController>(controller.get()));
    animator->SetBool("Open", true);
    animator->SetFloat("Speed", 5.0f);
    // Reading is as harmless as writing while asleep, and the write above has left no trace.
    EXPECT_FALSE(animator->GetBool("Open"));
    // Wakes the animator, which now loads the controller set in its field; from here on the same
    // write is kept.
    object->SetActive(true);
    animator->SetBool("Open", true);
    EXPECT_TRUE(animator->GetBool("Open"));
}

}  // namespace

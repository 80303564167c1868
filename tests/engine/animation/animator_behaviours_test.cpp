/*
 * Checks how an animator drives the code hung on its states: behaviours, events called by method
 * name, IK passes, hashed parameters, layers and rebinding. One fixture puts a Receiver and an
 * Animator on the same object and gives the animator a graph parsed from text. JournalBehaviour
 * writes into the Receiver's journal, while events and IK passes append to its calls list, so a
 * test steps the world and compares one of the two lists. Types are registered before the graph is
 * parsed, because the graph names its behaviours as text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/animator_ik_receiver.h"
#include "engine/animation/register_animation_types.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "support/log_capture.h"

namespace {

using engine::Animator;

// Keeps no record of its own. Instances on different states write to one shared journal, so the
// order of callbacks across states can be compared, and the tag tells which instance wrote a line.
class JournalBehaviour : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "JournalBehaviour"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        // The graph's "fields" object reaches the member through this name: {"tag": "a"} on Idle
        // is what makes its lines begin with "a".
        record.Field("tag", &JournalBehaviour::tag);
    }
    void OnStateEnter(Animator& animator, const engine::AnimatorStateInfo& state, int layer) override {
        Note(animator, "enter", state, layer);
    }
    void OnStateUpdate(Animator& animator, const engine::AnimatorStateInfo& state, int layer) override {
        Note(animator, "update", state, layer);
    }
    void OnStateExit(Animator& animator, const engine::AnimatorStateInfo& state, int layer) override {
        Note(animator, "exit", state, layer);
    }

    std::string tag;

private:
    // Writes "<tag> enter|update|exit <state> <layer>" into the journal on the animator's object.
    void Note(Animator& animator, const char* what, const engine::AnimatorStateInfo& state, int layer) const;
};

// Receives animation events and IK passes.
class Receiver : public engine::Component, public engine::IAnimatorIKReceiver {
    ENGINE_COMPONENT_NAMED(Receiver, "AnimatorTestReceiver")
public:
    static void Describe(engine::TypeBuilder<Receiver>& type) {
        // An event's "function" text is matched against these names, so renaming one here means
        // changing the graph text too.
        type.Method("Step", &Receiver::Step).Method("Say", &Receiver::Say).Method("Ping", &Receiver::Ping);
    }
    // The parameter type decides which event argument arrives: "int": 1 gives "Step 1", "string":
    // "hi" gives "Say hi", and Ping takes none.
    void Step(int foot) { calls.push_back("Step " + std::to_string(foot)); }
    void Say(std::string text) { calls.push_back("Say " + text); }
    void Ping() { calls.push_back("Ping"); }
    void OnAnimatorIK(int layer) override { calls.push_back("IK " + std::to_string(layer)); }

    // Events and IK passes share this list, so their order within a step shows. Behaviour
    // callbacks go to the journal instead.
    std::vector<std::string> calls;
    std::vector<std::string> journal;
};

// Defined after Receiver because it needs the complete type. The component is used without a null
// check, so an object whose animator runs this behaviour must carry a Receiver.
void JournalBehaviour::Note(Animator& animator, const char* what, const engine::AnimatorStateInfo& state,
                            int layer) const {
    animator.GetComponent<Receiver>()->journal.push_back(tag + " " + what + " " + state.name + " " + std::to_string(layer));
}

// Run lists its events out of time order (0.25, 0.75, 0), while the calls are expected in time
// order. Base asks for an IK pass and Top does not, which is why "IK 0" appears in the expected
// calls and "IK 1" does not.
constexpr const char* kBehavioursGraph = R"({
  "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 1},
                 {"name": "Level", "type": "int", "default": 2}, {"name": "Open", "type": "bool"}],
  "layers": [{"name": "Base", "ikPass": true, "defaultState": "Idle",
    "states": [{"name": "Idle", "behaviours": [{"type": "JournalBehaviour", "fields": {"tag": "a"}}]},
               {"name": "Run", "length": 1, "loop": true,
                "behaviours": [{"type": "JournalBehaviour", "fields": {"tag": "b"}}],
                "events": [{"time": 0.25, "function": "Step", "int": 1}, {"time": 0.75, "function": "Say", "string": "hi"},
                           {"time": 0, "function": "Ping"}]}],
    "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Go", "mode": "if"}]}]},
    {"name": "Top", "weight": 0.5, "states": [{"name": "Rest"}, {"name": "Wave", "length": 2}]}]})";

class AnimatorBehaviours : public ::testing::Test {
protected:
    AnimatorBehaviours() {
        engine::RegisterAnimationTypes();
        engine::RegisterComponent<Receiver>();
        engine::RegisterStateMachineBehaviour<JournalBehaviour>();
        // Raises the limit on a single step's delta well above the 0.5 second steps used below, so
        // that each of them counts in full.
        world.time().maximumDeltaTime = 10.0;
        controller = engine::AnimatorController::FromText("Animators/Graph", kBehavioursGraph);
        engine::GameObject* object = world.CreateGameObject("Model");
        // The receiver is in place before the animator gets its controller, since the behaviours
        // look it up whenever they are called.
        receiver = object->AddComponent<Receiver>();
        animator = object->AddComponent<Animator>();
        animator->SetController(controller.get());
    }
    engine::World world;
    // Owns the graph; the animator is handed a bare pointer to it.
    std::unique_ptr<engine::AnimatorController> controller;
    Receiver* receiver = nullptr;
    Animator* animator = nullptr;
};

// Three steps yield only two updates: entering a state is not itself an update, so the change from
// Idle to Run costs one. The old state's exit is written before the new state's enter.
TEST_F(AnimatorBehaviours, BehavioursHearEntriesStepsAndExitsInOrder) {
    ASSERT_TRUE(controller);
    world.Step(0.1);
    animator->SetTrigger("Go");
    world.Step(0.1);
    world.Step(0.1);
    EXPECT_EQ(receiver->journal, (std::vector<std::string>{"a enter Idle 0", "a update Idle 0", "a exit Idle 0", "b enter Run 0",
                                                 "b update Run 0"}));
}

TEST_F(AnimatorBehaviours, EventsCallMethodsByNameWithTheirArgumentAsTheClockPassesThem) {
    animator->Play(Animator::StringToHash("Run"));
    world.Step(0.5);
    world.Step(0.5);
    world.Step(0.5);
    // Run is one second long and loops, so the steps cover 0 to 0.5, 0.5 to 1.0 and 1.0 to 1.5. A
    // step includes its start and leaves out its end: Ping at time 0 fires in the first step, is
    // not yet due when the second stops at 1.0, and fires again in the third. The IK pass follows
    // the events of its step.
    const std::vector<std::string> expected = {"Ping", "Step 1", "IK 0", "Say hi", "IK 0", "Ping", "Step 1", "IK 0"};
    EXPECT_EQ(receiver->calls, expected);
}

TEST_F(AnimatorBehaviours, ParametersAreReachedByNameHash) {
    test::LogCapture log;
    const int speed = Animator::StringToHash("Speed");
    EXPECT_EQ(speed, Animator::StringToHash("Speed"));
    // Hashing is case sensitive, so "speed" does not reach "Speed".
    EXPECT_NE(speed, Animator::StringToHash("speed"));
    EXPECT_FLOAT_EQ(animator->GetFloat(speed), 1.0f);
    animator->SetFloat(speed, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.0f);
    animator->SetInteger(Animator::StringToHash("Level"), 5);
    EXPECT_EQ(animator->GetInteger("Level"), 5);
    animator->SetBool(Animator::StringToHash("Open"), true);
    EXPECT_TRUE(animator->GetBool("Open"));
    animator->SetTrigger(Animator::StringToHash("Go"));
    EXPECT_TRUE(animator->GetBool("Go")) << "a trigger reads as set until consumed";
    // Must come before the write to "Missing", which does log. Up to here it proves that each hash
    // found a parameter of the right type.
    EXPECT_TRUE(log.lines().empty());
    animator->SetFloat(Animator::StringToHash("Missing"), 1.0f);
    EXPECT_TRUE(log.Contains("does not exist"));
    ASSERT_EQ(animator->parameterCount(), 4);
    // Parameters keep the order of the graph text, so index 2 is Level. Its default is held as a
    // float even for an int, and stays 2 although the current value was set to 5 above.
    EXPECT_EQ(animator->parameters()[2].type, engine::AnimatorParameterType::Int);
    EXPECT_FLOAT_EQ(animator->parameters()[2].defaultValue, 2.0f);
}

TEST_F(AnimatorBehaviours, DampedFloatsApproachTheirTargetWithoutPassingIt) {
    const int speed = Animator::StringToHash("Speed");
    float last = animator->GetFloat(speed);
    for (int i = 0; i < 60; ++i) {
        // The world is never stepped here; damping advances by the delta passed in. Sixty calls of
        // 1/60 second make one second, ten times the 0.1 damping time, in which the gap of 10
        // (from the default 1 to 11) must shrink to 0.01 or less.
        animator->SetFloat(speed, 11.0f, 0.1f, 1.0f / 60.0f);
        const float now = animator->GetFloat(speed);
        EXPECT_GE(now, last);
        EXPECT_LE(now, 11.0f);
        last = now;
    }
    EXPECT_NEAR(last, 11.0f, 0.01f);
}

TEST_F(AnimatorBehaviours, LayersAreFoundByNameAndStatesPlayedByHash) {
    EXPECT_EQ(animator->GetLayerIndex("Top"), 1);
    EXPECT_EQ(animator->GetLayerIndex("Missing"), -1);
    const int wave = Animator::StringToHash("Wave");
    // With kAnyLayer the animator finds the layer that has the state, here layer 1, and switches
    // to it without waiting for a step.
    animator->Play(wave, Animator::kAnyLayer);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(1).shortNameHash, wave);
    // Wave is 2 seconds long, so half a second brings it to 0.25 of its pass.
    world.Step(0.5);
    animator->Play(wave, 1);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.25f, 1e-5f) << "playing it again keeps its time";
    // Unlike the call without a time, an explicit time moves a state that is already playing.
    animator->Play(wave, 1, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f, 1e-5f);
    test::LogCapture log;
    // Wave belongs to Top, so asking for it on layer 0 is logged and leaves Base in Idle.
    animator->Play(wave, 0);
    EXPECT_TRUE(log.Contains("could not be found"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

TEST_F(AnimatorBehaviours, RebindStartsAfreshAndFindsBonesAgain) {
    animator->humanBones = {{engine::HumanBodyBones::Head, "Head"}};
    // This first lookup fails because no such object exists yet, and the failure is remembered:
    // adding the head afterwards does not change the answer until Rebind.
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::Head), nullptr);
    engine::GameObject* head = world.CreateGameObject("Head");
    head->transform().SetParent(&animator->transform());
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::Head), nullptr) << "looked up once";
    animator->SetFloat("Speed", 4.0f);
    animator->SetLayerWeight(1, 1.0f);
    animator->Play(Animator::StringToHash("Run"));
    // Drops the remembered bones and returns parameters, layer weights and states to what the
    // graph gives: Speed from 4 to 1, Top's weight from 1 to 0.5, Base from Run to Idle. Hips
    // stays null since humanBones has no entry for it.
    animator->Rebind();
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::Head), &head->transform());
    EXPECT_EQ(animator->GetBoneTransform(engine::HumanBodyBones::Hips), nullptr);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");
}

// One wrong entry refuses the whole graph: a string where an event's int belongs, a behaviour
// without a type, and a number where ikPass wants a bool.
TEST(AnimatorControllerExtras, MalformedEventsAndBehavioursAreRefused) {
    test::LogCapture log;
    EXPECT_FALSE(engine::AnimatorController::FromText("A", R"({"layers": [{"states": [{"name": "S",
        "events": [{"time": 1, "function": "F", "int": "x"}]}]}]})"));
    EXPECT_FALSE(engine::AnimatorController::FromText("B", R"({"layers": [{"states": [{"name": "S",
        "behaviours": [{"fields": {}}]}]}]})"));
    EXPECT_FALSE(engine::AnimatorController::FromText("C", R"({"layers": [{"ikPass": 1, "states": [{"name": "S"}]}]})"));
}

// A well-formed behaviour whose type is not registered is treated more mildly than a malformed
// one: the graph still loads, the name is logged, and the state runs without it.
TEST(AnimatorControllerExtras, AnUnknownBehaviourIsLoggedAndLeftOut) {
    engine::RegisterAnimationTypes();
    engine::World world;
    test::LogCapture log;
    const auto controller = engine::AnimatorController::FromText("D", R"({"layers": [{"states": [{"name": "S",
        "behaviours": [{"type": "NoSuchBehaviour"}]}]}]})");
    ASSERT_TRUE(controller);
    auto* animator = world.CreateGameObject("M")->AddComponent<Animator>();
    animator->SetController(controller.get());
    EXPECT_TRUE(log.Contains("NoSuchBehaviour"));
    // Shows that a state whose behaviour was left out can still be stepped.
    world.Step();
}

}  // namespace

/*
 * Tests the balance minigame from two sides: the input component that tilts the runner until it
 * falls, and the section trigger that swaps this input in and out. The first fixture puts the
 * component beside a spawned runner and changes its tilt through noise, direct moves and screen
 * taps, reading falls as Lose events. The other two call the trigger's enter and exit handlers
 * directly, first on a small hand-built rig and then on the real runner with its authored prefab.
 * Objects are removed with a delay, so a step follows each exit before the tests look for what is
 * left.
 */
#include "run/runner/character_balance_input.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/input/scripted_input.h"
#include "engine/input/screen.h"
#include "engine/math/quaternion.h"
#include "engine/physics/capsule_collider.h"
#include "engine/resources/tree_loader.h"
#include "run/runner/balance_start.h"
#include "runner_fixture.h"
#include "../support/event_log.h"
#include "../support/runner_rules.h"
#include "support/log_capture.h"

namespace test {
namespace {

using GameState = TovoEvent::GameStateEvents;

// A balance input on the runner, with the current rules naming the runner.
class CharacterBalanceInputTest : public RunnerTest {
protected:
    CharacterBalanceInputTest() {
        Street(600.0f);
        SpawnRunner();
        rules = world.CreateGameObject("Rules")->AddComponent<RunnerRules>();
        rules->runner = runner;
        rules->Initialize();
        // A fixed seed makes the starting side and the noise the same on every run, which the
        // frame limits below rely on.
        world.random().InitState(7);
        events.Watch(GameState::Lose, "Lose");
        motorObject = world.CreateGameObject("Motor");
        motorObject->transform().SetParent(&runner->transform(), false);
        balance = world.CreateGameObject("BalanceInput")->AddComponent<CharacterBalanceInput>();
        balance->SetMotorObject(motorObject);
        balance->SetArmature(runner->armature());
        // Lets the component start, so every test begins with a tilt already chosen.
        Steps(1);
    }
    // Counts every Lose heard since construction, so a second fall would show as 2.
    int Losses() const { return static_cast<int>(std::count(events.heard().begin(), events.heard().end(), "Lose")); }
    // Frames until a loss, at most `limit`; the frames taken.
    int FramesToFall(int limit) {
        for (int i = 0; i < limit; ++i) {
            // Checked before stepping, so a runner that has already fallen gives 0. A fall in the
            // very last step still returns the limit, which is why callers compare with less than.
            if (Losses() > 0) return i;
            Steps(1);
        }
        return limit;
    }
    // The roll in degrees, read in the range 0 to 360, so a turn of -44 comes back as 316.
    float ColliderTurn() const { return engine::Quat::EulerAngles(motorObject->transform().localRotation()).z; }

    RunnerRules* rules = nullptr;
    engine::GameObject* motorObject = nullptr;
    CharacterBalanceInput* balance = nullptr;
    EventLog events;
    LogCapture log;
};

TEST_F(CharacterBalanceInputTest, StartsTiltedATenthToOneSide) {
    // The tolerance leaves room for the noise of the one step taken in the constructor.
    EXPECT_NEAR(std::abs(balance->balanceTilt), 0.1f, 0.02f);
    EXPECT_FALSE(balance->fallen());
}

TEST_F(CharacterBalanceInputTest, WithoutTapsTheNoiseDrivesTheRunnerToAFall) {
    // Taken before the fall, so that the check below can require the runner to fall to the side it
    // started on.
    const float side = balance->balanceTilt > 0.0f ? 1.0f : -1.0f;
    EXPECT_LT(FramesToFall(3000), 3000);
    EXPECT_EQ(Losses(), 1);
    EXPECT_TRUE(balance->fallen());
    EXPECT_GE(side * balance->balanceTilt, 1.0f);
    EXPECT_TRUE(log.Contains("EJECUTA FALL "));
    Steps(200);
    EXPECT_EQ(Losses(), 1) << "a fallen runner falls once";
    EXPECT_LE(std::abs(balance->balanceTilt), CharacterBalanceInput::kMaxTilt);
}

TEST_F(CharacterBalanceInputTest, TheTiltStaysWithinItsBounds) {
    struct Case {
        bool right;
        float tilt;
    };
    for (const Case& c : {Case{true, 1.1f}, Case{false, -1.1f}}) {
        // A push of 5 overshoots by far and is cut to 1.1. The second case starts from there: 1.1
        // - 5 = -3.9, cut to -1.1.
        c.right ? balance->MoveRight(5.0f) : balance->MoveLeft(5.0f);
        EXPECT_FLOAT_EQ(balance->balanceTilt, c.tilt);
        // The collider turns -40 degrees per unit of tilt: 1.1 gives -44, read as 316, and -1.1
        // gives 44.
        EXPECT_NEAR(ColliderTurn(), std::fmod(c.tilt * -40.0f + 360.0f, 360.0f), 0.01f) << "the collider turns at once";
    }
}

TEST_F(CharacterBalanceInputTest, TheFallComesWhenTheAnimatedTiltReachesOne) {
    balance->StartBalance();
    balance->balanceTilt = 0.95f;
    balance->MoveRight(0.1f);
    EXPECT_FLOAT_EQ(balance->balanceTilt, 1.05f);
    EXPECT_EQ(Losses(), 0) << "the animation starts from the old tilt";
    // The animated tilt runs from 0.95 to 1.05 and reaches 1 halfway, hence a fall after a few
    // frames and not at once.
    const int frames = FramesToFall(20);
    EXPECT_GE(frames, 4);
    EXPECT_LE(frames, 7);
}

TEST_F(CharacterBalanceInputTest, AFallOfADeadRunnerDoesNothing) {
    runner->SetIsDead(true);
    balance->FallBalance();
    EXPECT_EQ(Losses(), 0);
    // The dead runner is turned away before the fall is recorded, so a run that is already lost
    // does not lose again.
    EXPECT_FALSE(balance->fallen());
}

TEST_F(CharacterBalanceInputTest, AReviveStartsUprightAgain) {
    balance->FallBalance();
    ASSERT_TRUE(balance->fallen());
    Messenger::Broadcast<ReviveType>(GameState::Revive, ReviveType::Coins);
    EXPECT_FALSE(balance->fallen());
    // Exact here, since no step and so no noise comes between the revive and the check.
    EXPECT_FLOAT_EQ(std::abs(balance->balanceTilt), 0.1f);
    // The collider is upright although the tilt is already 0.1 to one side, which would amount to
    // 4 degrees.
    EXPECT_NEAR(ColliderTurn(), 0.0f, 1e-4f);
}

TEST_F(CharacterBalanceInputTest, ATapPushesBackAndBlocksInputForAFifthOfASecond) {
    engine::ScriptedInput input(world);
    const float width = static_cast<float>(engine::Screen::width());
    balance->balanceTilt = 0.3f;
    input.Press({width * 0.25f, 100.0f});
    // The first tap is worth 0.25, so 0.3 goes down to 0.05.
    EXPECT_NEAR(balance->balanceTilt, 0.05f, 1e-5f) << "a tap on the left half";
    input.Release();
    input.Tap({width * 0.75f, 100.0f});
    EXPECT_NEAR(balance->balanceTilt, 0.05f, 1e-5f) << "a tap inside the cool-down is ignored, no noise either";
    input.Step(12);
    input.Press({width * 0.75f, 100.0f});
    // 0.05 + 0.25 = 0.3. Had the ignored tap counted as a first one to the right, this would be a
    // repeat worth 0.4 and end at 0.45. The tolerance is wider because noise acts again after the
    // cool-down.
    EXPECT_NEAR(balance->balanceTilt, 0.3f, 0.02f) << "after 0.2 s a tap on the right half counts";
    input.Release();
}

TEST_F(CharacterBalanceInputTest, GetBalanceTiltStepGrowsWhileTheSideRepeats) {
    const bool sides[] = {true, true, true, false, false};
    const float steps[] = {0.25f, 0.4f, 0.55f, 0.25f, 0.4f};
    // The calls build on each other: each repeat of a side adds 0.15 to the step, and a change of
    // side returns it to 0.25, so the order of the table matters.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(balance->GetBalanceTiltStep(sides[i]), steps[i], 1e-5f) << i;
}

// The section's trigger on a rig shaped like the runner's: a root with the motor's collider on a
// child and the regular input objects beside it.
class BalanceStartTest : public RunnerTest {
protected:
    BalanceStartTest() {
        const engine::Json json = engine::Json::parse(
            R"({"name": "BalanceTemplate", "components": [{"type": "CharacterBalanceInput"}]})");
        engine::TreeLoader loader(world, world.resources(), "balance input template");
        balanceTemplate = loader.BuildRoot(json);
        // An EXPECT because GoogleTest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(loader.Finish());
        root = world.CreateGameObject("Runner");
        motorObject = world.CreateGameObject("Motor");
        // The section goes by this tag to recognise the runner's collider; one test below takes it
        // away.
        motorObject->SetTag("Player");
        motorObject->transform().SetParent(&root->transform(), false);
        capsule = motorObject->AddComponent<engine::CapsuleCollider>();
        section = world.CreateGameObject("Section")->AddComponent<BalanceStart>();
        section->SetBalanceInputTemplate(balanceTemplate);
        events.Watch(TovoEvent::BalanceSectionEvents::BalanceStart, "BalanceStart");
        events.Watch(TovoEvent::BalanceSectionEvents::BalanceEnd, "BalanceEnd");
    }
    // The tag decides whether the section treats the child as an input: "Input" children are
    // switched off on entering, others stay as they are.
    engine::GameObject* Child(const char* name, const char* tag, bool active) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->SetTag(tag);
        object->transform().SetParent(&root->transform(), false);
        object->SetActive(active);
        return object;
    }

    engine::GameObject* balanceTemplate = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* motorObject = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    BalanceStart* section = nullptr;
    EventLog events;
};

TEST_F(BalanceStartTest, TheBalanceInputReplacesTheRegularInputInsideTheSection) {
    engine::GameObject* keyboard = Child("KeyboardInput", "Input", true);
    engine::GameObject* spare = Child("SpareInput", "Input", false);
    section->OnTriggerEnter(*capsule);
    EXPECT_EQ(events.heard(), std::vector<std::string>{"BalanceStart"});
    EXPECT_FALSE(keyboard->activeSelf());
    EXPECT_FALSE(spare->activeSelf());
    // The template is called BalanceTemplate, so this name is given by the section to the copy it
    // makes under the rig's root.
    engine::Transform* created = root->transform().Find("BalanceInput");
    ASSERT_NE(created, nullptr);
    CharacterBalanceInput* balance = created->gameObject().GetComponent<CharacterBalanceInput>();
    ASSERT_EQ(balance, section->balanceInputComponent());
    // Only the input that was active is remembered, by its name, so that leaving can tell it from
    // the spare one.
    EXPECT_EQ(balance->GetPreviousInput(), "KeyboardInput");

    section->OnTriggerExit(*capsule);
    Steps(1);
    EXPECT_EQ(events.heard(), (std::vector<std::string>{"BalanceStart", "BalanceEnd"}));
    EXPECT_TRUE(keyboard->activeSelf());
    EXPECT_FALSE(spare->activeSelf()) << "only the switched-off one comes back";
    EXPECT_EQ(root->transform().Find("BalanceInput"), nullptr);
}

TEST_F(BalanceStartTest, ARunnerWithoutAnInputObjectKeepsItsChildren) {
    engine::GameObject* prop = Child("Prop", "Untagged", true);
    // With no input to switch off, entering and leaving still have to work and must not touch
    // unrelated children.
    section->OnTriggerEnter(*capsule);
    EXPECT_TRUE(prop->activeSelf());
    section->OnTriggerExit(*capsule);
    Steps(1);
    EXPECT_TRUE(prop->activeSelf());
    EXPECT_EQ(root->transform().Find("BalanceInput"), nullptr);
}

TEST_F(BalanceStartTest, AColliderThatIsNotTheRunnersStartsNoSection) {
    engine::GameObject* keyboard = Child("KeyboardInput", "Input", true);
    motorObject->SetTag("Untagged");
    section->OnTriggerEnter(*capsule);
    // Leaving is tried as well, since an exit without a matching enter must not send BalanceEnd.
    section->OnTriggerExit(*capsule);
    Steps(1);
    EXPECT_TRUE(events.heard().empty());
    EXPECT_TRUE(keyboard->activeSelf());
    EXPECT_EQ(root->transform().Find("BalanceInput"), nullptr);
}

// The real runner carries its capsule on its root: the balance input goes under the runner and
// takes the runner's own motor and rig.
class BalanceStartOnTheRunner : public RunnerTest {
protected:
    BalanceStartOnTheRunner() {
        Street(200.0f);
        SpawnRunner();
        section = world.CreateGameObject("Section")->AddComponent<BalanceStart>();
        section->SetBalanceInputTemplate(world.resources().LoadTemplate("Prefabs/Runner/BalanceInput"));
    }
    BalanceStart* section = nullptr;
};

TEST_F(BalanceStartOnTheRunner, TheAuthoredBalanceInputLeansTheRunnersOwnCollider) {
    auto* capsule = runner->gameObject().GetComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    section->OnTriggerEnter(*capsule);
    engine::Transform* created = runner->transform().Find("BalanceInput");
    ASSERT_NE(created, nullptr);
    CharacterBalanceInput* balance = created->gameObject().GetComponent<CharacterBalanceInput>();
    ASSERT_EQ(balance, section->balanceInputComponent());
    Steps(1);
    // Guards the comparison of signs below, which would say nothing about a tilt of zero.
    ASSERT_NE(balance->balanceTilt, 0.0f) << "started off upright";
    // The x of the up vector gives the lean: a tilt of 0.1 turns the collider by -4 degrees, which
    // moves its top about 0.07 to the right.
    const float roll = runner->transform().up().x;
    EXPECT_NE(roll, 0.0f) << "the runner's collider leans with the tilt";
    EXPECT_EQ(roll > 0.0f, balance->balanceTilt > 0.0f) << "a tilt to the right leans the top to the right";
    section->OnTriggerExit(*capsule);
    Steps(1);
    EXPECT_EQ(runner->transform().Find("BalanceInput"), nullptr);
}

}  // namespace
}  // namespace test

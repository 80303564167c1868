/*
 * Drives a runner on a straight street and checks which events it reports, what it hands to its
 * rig and motor, and how it refuses actions when dead, disallowed or built from an incomplete
 * template. The fixture lets the runner settle before it clears the rig's calls and opens the
 * journal, so a test sees just what it caused itself. Contact tests build collisions by hand and
 * call FixedUpdate first, because a physics step reports at most one collision. The remaining
 * fixture tests call the runner or broadcast a message, advance the world where the effect needs a
 * frame, and then read the state. The two template tests build their own world from JSON written
 * on the spot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "run/runner/input_listener.h"
#include "run/runner/runner_fixture.h"
#include "support/data_folder.h"
#include "support/log_capture.h"
#include "testing/register_testing_types.h"

// Messages here carry just a null pointer of this type, so the declaration is enough and no
// definition is needed.
class Collectable;

namespace {

using engine::Vector3;

class Runner : public test::RunnerTest {
protected:
    // The order matters: the street must exist before the runner can stand on it, and two steps
    // let it settle. Rig calls and events from that settling would otherwise show up in the exact
    // lists the tests compare.
    Runner() {
        Street(200.0f);
        SpawnRunner();
        Steps(2);
        other = Box("Other", {0.0f, 1.0f, 10.0f}, {1.0f, 1.0f, 1.0f})->GetComponent<engine::BoxCollider>();
        rig->ClearCalls();
        journal.emplace();
    }

    // A collision whose contacts have these world normals (pointing toward the runner).
    engine::Collision Hit(const std::vector<Vector3>& normals) const {
        // The same collider goes into the collision and into its contacts, so the cases differ in
        // nothing but their normals. An empty list of normals would give a collision without
        // contacts.
        engine::Collision collision;
        for (const Vector3& normal : normals) {
            engine::ContactPoint contact;
            contact.normal = normal;
            contact.otherCollider = other;
            collision.contacts.push_back(contact);
        }
        collision.collider = other;
        return collision;
    }

    engine::BoxCollider* other = nullptr;
    // Optional so that it can be created at the end of the constructor, after the runner has
    // settled, rather than together with the other members.
    std::optional<test::EventJournal> journal;
};

// In these cases z runs along the path and x across it. A contact counts when the velocity points
// into it: normal (0, 0, -1) with velocity (0, 0, 10) is a hit, while velocity (0, 0, -10) moves
// away and standing still gives nothing. The two slope cases fix the limit between an upward part
// of 0.32, still a front hit, and 0.33, which counts as ground. One side contact outweighs the
// front contacts around it.
TEST_F(Runner, ClassifiesContactsInThePathFrameAgainstTheMotorVelocity) {
    struct Case {
        const char* what;
        std::vector<Vector3> normals;
        Vector3 velocity;
        const char* event;  // nullptr: none
    };
    const Case cases[] = {
        {"head-on", {{0, 0, -1}}, {0, 0, 10}, "Front"},
        {"moving away", {{0, 0, -1}}, {0, 0, -10}, nullptr},
        {"standing still", {{0, 0, -1}}, {0, 0, 0}, nullptr},
        {"a roof under the runner", {{0, 1, 0}}, {0, -5, 10}, nullptr},
        {"a slope just under the limit", {{0, 0.32f, -0.947f}}, {0, 0, 10}, "Front"},
        {"a slope at the limit", {{0, 0.33f, -0.944f}}, {0, 0, 10}, nullptr},
        {"a wall on the right", {{-1, 0, 0}}, {10, 0, 10}, "Side"},
        {"a diagonal counts as side", {{-0.7071f, 0, -0.7071f}}, {1, 0, 10}, "Side"},
        {"one side among fronts", {{0, 0, -1}, {-1, 0, 0}, {0, 0, -1}}, {5, 0, 10}, "Side"},
        {"fronts only", {{0, 0, -1}, {0.1f, 0, -1}}, {0, 0, 10}, "Front"},
    };
    for (const Case& c : cases) {
        journal->Clear();
        // The velocity is set on the motor directly and no world step runs, so the classification
        // sees exactly the value of the case.
        motor->SetVelocity(c.velocity);
        runner->FixedUpdate();  // a new physics step
        runner->OnCollisionEnter(Hit(c.normals));
        const std::vector<std::string> expected = c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{};
        EXPECT_EQ(journal->events(), expected) << c.what;
    }
}

// The velocity (5, 0, 10) points into both the wall ahead and the wall on the right, so either
// contact alone would qualify. The upward normal reports nothing and leaves the step open, the
// front hit uses it up, and the side hit after it is dropped.
TEST_F(Runner, ReportsOneCollisionPerPhysicsStepAndNoneWhileDead) {
    motor->SetVelocity({5, 0, 10});
    runner->FixedUpdate();
    runner->OnCollisionEnter(Hit({{0, 1, 0}}));
    runner->OnCollisionEnter(Hit({{0, 0, -1}}));
    runner->OnCollisionEnter(Hit({{-1, 0, 0}}));
    EXPECT_EQ(journal->events(), (std::vector<std::string>{"Front"}))
        << "a collision without a qualifying contact does not block the next one";
    // Opens the next step: the side contact that was just dropped is now reported.
    runner->FixedUpdate();
    runner->OnCollisionEnter(Hit({{-1, 0, 0}}));
    EXPECT_EQ(journal->Count("Side"), 1);
    runner->SetIsDead(true);
    runner->FixedUpdate();
    runner->OnCollisionEnter(Hit({{0, 0, -1}}));
    // Still the Front and the Side from before; the hit on the dead runner added nothing, although
    // a new step had begun.
    EXPECT_EQ(journal->events().size(), 2u);
}

// Uses real physics instead of handmade contacts. The wall is centred at z 6 and 1 deep, so its
// near face is at 5.5. The runner keeps pushing against it for the rest of the 60 steps, and that
// lasting contact must not be reported again.
TEST_F(Runner, RunningIntoABoxIsOneFrontCollision) {
    Box("Wall", {0.0f, 1.0f, 6.0f}, {6.0f, 2.0f, 1.0f});
    runner->SetCurrentSpeed(10.0f);
    runner->StartMovement();
    Steps(60);
    EXPECT_EQ(journal->Count("Front"), 1);
    EXPECT_EQ(journal->Count("Side"), 0);
    EXPECT_LT(Position().z, 6.0f) << "the wall stops the body";
}

// The lists are compared whole, so order and absence count as well: the attempt comes before the
// jump itself, and a lane change first draws its variant and then plays it.
TEST_F(Runner, ActionsPairTheirAnimationAndEvent) {
    EXPECT_TRUE(runner->Jump(true));
    EXPECT_EQ(journal->events(), (std::vector<std::string>{"AttemptToJump", "Jumped"}));
    EXPECT_EQ(rig->calls(), (std::vector<std::string>{"SetRandomJump"}));
    // Crouch and lane change are checked from the ground. The bound of 200 steps keeps a runner
    // that does not land from hanging the test.
    for (int i = 0; i < 200 && !motor->isGrounded(); ++i) Steps(1);
    journal->Clear();
    rig->ClearCalls();

    EXPECT_TRUE(runner->Crouch());
    EXPECT_TRUE(runner->MoveRight());
    EXPECT_EQ(journal->events(), (std::vector<std::string>{"Crouched", "MovedRight"}));
    EXPECT_EQ(rig->calls(), (std::vector<std::string>{"SetRandomSlide", "SetRandomLaneSwitch", "PlayLaneSwitchAnimation"}));
}

// A jump announces its attempt and draws its animation even when it is not allowed; just the
// Jumped event is missing. A refused lane change draws its variant too, but neither plays it nor
// reports a move.
TEST_F(Runner, ARefusedJumpStillAttemptsAndARefusedLaneChangeOnlyDrawsAVariant) {
    runner->SetAllowJump(false);
    EXPECT_FALSE(runner->Jump(true));
    EXPECT_EQ(journal->events(), (std::vector<std::string>{"AttemptToJump"}));
    EXPECT_EQ(rig->CountOf("SetRandomJump"), 1);

    journal->Clear();
    rig->ClearCalls();
    runner->SetAllowMoveSide(false);
    EXPECT_FALSE(runner->MoveLeft());
    EXPECT_TRUE(journal->events().empty());
    EXPECT_EQ(rig->calls(), (std::vector<std::string>{"SetRandomLaneSwitch"}));
}

// Death is stricter than a withdrawn permission: there is no AttemptToJump event and no variant is
// drawn. Both forms of Jump are covered, and Reset brings the runner back to life.
TEST_F(Runner, ADeadRunnerRefusesEveryActionSilently) {
    runner->SetIsDead(true);
    EXPECT_FALSE(runner->Jump(true));
    EXPECT_FALSE(runner->Jump(3.0f, true));
    EXPECT_FALSE(runner->Crouch());
    EXPECT_FALSE(runner->MoveLeft());
    EXPECT_FALSE(runner->MoveRight());
    EXPECT_TRUE(journal->events().empty());
    EXPECT_TRUE(rig->calls().empty());
    runner->Reset();
    EXPECT_FALSE(runner->isDead());
}

// The actions do not have to push these values themselves: they are read after a step, once the
// runner's update has passed them on. Crouching on the ground gives pose -1 and ground state 1;
// the jump then replaces the crouch, leaving both at 0.
TEST_F(Runner, FeedsTheRigEveryFrame) {
    runner->SetLaneSwitchVelocity(7.0f);
    ASSERT_TRUE(runner->Crouch());
    Steps(1);
    EXPECT_FLOAT_EQ(rig->maxLaneSwitchVelocity(), 7.0f);
    EXPECT_EQ(rig->verticalPose(), -1);
    EXPECT_EQ(rig->groundState(), 1);
    runner->Jump(true);
    Steps(1);
    EXPECT_EQ(rig->verticalPose(), 0);
    EXPECT_EQ(rig->groundState(), 0);
    EXPECT_EQ(rig->movementLocalVelocity(), motor->velocity());
}

TEST_F(Runner, CrashAndIntroGoToTheRig) {
    runner->Crash(-1.0f, 0.5f);
    EXPECT_FLOAT_EQ(rig->lastForwardImpact(), -1.0f);
    EXPECT_FLOAT_EQ(rig->lastSideImpact(), 0.5f);
    int ended = 0;
    // A small callable that counts through a pointer, so both callbacks below add to the same
    // local variable.
    struct Counter {
        int* count;
        void operator()() const { ++*count; }
    };
    // No step lies between this call and the check, so with this rig the callback must run before
    // the call returns.
    runner->EndIntroAnimation(Callback<>::Bind(&ended, Counter{&ended}));
    EXPECT_EQ(ended, 1);
    // The delayed form must do nothing yet. After two steps the rig has been reset once and the
    // callback has raised the count from 1 to 2.
    runner->ResetCrashStateDelayed(Callback<>::Bind(&ended, Counter{&ended}));
    EXPECT_EQ(rig->CountOf("ResetCrashState"), 0);
    Steps(2);
    EXPECT_EQ(rig->CountOf("ResetCrashState"), 1);
    EXPECT_EQ(ended, 2);
}

TEST_F(Runner, JetpackAndBoardFlagsFollowTheirEvents) {
    using PowerUps = TovoEvent::PowerUpEvents;
    // The payload type is spelled out because a bare nullptr would be deduced as its own type and
    // not as Collectable*. The runner reacts to the event alone and gets no pickup to look at.
    Messenger::Broadcast<Collectable*>(TovoEvent::CollectableEvents::Jetpack, nullptr);
    EXPECT_TRUE(runner->isJetPackEquipped());
    Messenger::Broadcast<>(PowerUps::JetpackOver);
    EXPECT_FALSE(runner->isJetPackEquipped());
    // Both kinds of board set the same flag, and the one BoardOver event clears it for either of
    // them.
    Messenger::Broadcast<>(PowerUps::SuperBoardEquipped);
    EXPECT_TRUE(runner->isBoardEquipped());
    Messenger::Broadcast<>(PowerUps::BoardOver);
    EXPECT_FALSE(runner->isBoardEquipped());
    Messenger::Broadcast<>(PowerUps::BoardEquipped);
    EXPECT_TRUE(runner->isBoardEquipped());
    Messenger::Broadcast<>(PowerUps::BoardOver);
}

// Reading the speed has a side effect: the result of the chain is stored and becomes the input of
// the next reading. With a lone factor of 2, a speed of 1 reads as 2 and then as 4, so a caller
// that needs the value twice should keep it.
TEST_F(Runner, ReadingTheSpeedRunsTheChainEachTimeSoALoneScaleCompounds) {
    test::SpeedSource* twice = world.CreateGameObject("x2")->AddComponent<test::SpeedSource>();
    twice->value = 2.0f;
    runner->SetCurrentSpeed(1.0f);
    runner->AddSpeedGetter(twice->ScaleEntry());
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 4.0f);
    test::SpeedSource* ten = world.CreateGameObject("10")->AddComponent<test::SpeedSource>();
    GetSpeedMultiplierDelegate chain;
    // The overwrite has to come first. It replaces the stored speed with 10 and the factor makes
    // 20 of it, on the second reading as well; in the other order the overwrite would discard the
    // scaling.
    chain += ten->OverwriteEntry();
    chain += twice->ScaleEntry();
    runner->SetSpeedGetter(chain);
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 20.0f);
    EXPECT_FLOAT_EQ(runner->currentSpeed(), 20.0f) << "an overwrite ahead stops the compounding";
}

// A rise of zero has no distance to cover, so the vertical velocity is 0 at once, yet the motor
// still lets go of the ground. With gravity off nothing pulls the runner back down.
TEST_F(Runner, MoveVerticalByZeroStillLeavesTheGroundAndTurnsGravityOff) {
    runner->MoveVertical(0.0f, 5.0f);
    EXPECT_EQ(motor->gravityScale(), 0.0f);
    EXPECT_EQ(motor->velocity().y, 0.0f);
    Steps(1);
    EXPECT_FALSE(motor->isGrounded());
}

TEST_F(Runner, MoveVerticalRisesAtItsSpeedAndStopsAtTheTarget) {
    runner->MoveVertical(3.0f, 10.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(motor->velocity().y, 10.0f);
    Steps(30);
    // The tolerance is far smaller than the distance one step covers at speed 10, so stopping even
    // a step late would fail here.
    EXPECT_NEAR(Position().y, 3.02f, 1e-3f);
    EXPECT_EQ(motor->velocity().y, 0.0f);
    EXPECT_EQ(motor->gravityScale(), 0.0f) << "the caller restores gravity";
}

// The new motor starts on an object of its own, without the runner's body. The switch must hand it
// the rigidbody, capsule and pivot of the runner, and move its object under the runner.
TEST_F(Runner, SwitchMotorTakesTheRunnersBodyAndCapsule) {
    engine::GameObject* spare = world.CreateGameObject("SpareMotor");
    auto* newMotor = spare->AddComponent<KinematicRigidbodyCharacterMotor>();
    runner->SwitchMotor(newMotor);
    // The old motor's object is looked up after a step, which gives its removal time to take
    // effect.
    Steps(1);
    EXPECT_EQ(runner->transform().Find("Motor"), nullptr) << "the old motor's object is gone";
    EXPECT_EQ(runner->motor(), newMotor);
    EXPECT_EQ(newMotor->rigidbody(), runner->GetComponent<engine::Rigidbody>());
    EXPECT_EQ(newMotor->collider(), runner->GetComponent<engine::CapsuleCollider>());
    EXPECT_EQ(newMotor->basePivot(), &runner->transform());
    EXPECT_EQ(spare->transform().parent(), &runner->transform());
}

// At most one input is active: setting a new one disables the one before, and setting null
// disables the last without a replacement.
TEST_F(Runner, SettingTheInputSwitchesEntriesAndParentsTheNewOne) {
    auto* first = world.CreateGameObject("First")->AddComponent<InputListener>();
    auto* second = world.CreateGameObject("Second")->AddComponent<InputListener>();
    runner->SetInput(first);
    EXPECT_EQ(runner->input(), first);
    EXPECT_EQ(first->transform().parent(), &runner->transform());
    runner->SetInput(second);
    EXPECT_FALSE(first->enabled());
    EXPECT_TRUE(second->enabled());
    runner->SetInput(nullptr);
    EXPECT_FALSE(second->enabled());
    EXPECT_EQ(runner->input(), nullptr);
}

// Parenting the input here would mean making the runner's transform its own parent. The input must
// still be accepted and enabled, with the hierarchy unchanged and nothing logged.
TEST_F(Runner, AnInputOnTheRunnersOwnObjectStaysWhereItIsWithoutAnError) {
    auto* own = runner->gameObject().AddComponent<InputListener>();
    const engine::Transform* const parent = runner->transform().parent();
    test::LogCapture log;
    runner->SetInput(own);
    EXPECT_EQ(runner->input(), own);
    EXPECT_TRUE(own->enabled());
    EXPECT_EQ(runner->transform().parent(), parent);
    EXPECT_TRUE(log.lines().empty());
}

// The template has a rig but no motor, neither as a child nor as a reference. The runner is still
// created, but it logs an error and disables itself, and the frames and calls that follow must
// pass without effect.
TEST(RunnerTemplate, ATemplateWithoutMotorOrRigIsRefusedWithItsNameAndStepsSafely) {
    // The types are registered before the template is loaded, since the JSON refers to components
    // by their type names.
    engine::RegisterPhysicsTypes();
    RegisterRunTypes();
    RegisterTestingTypes();
    test::DataFolder data;
    data.Write("Prefabs/NoMotor.json",
               R"({"name": "NoMotor", "components": [{"type": "ZorvikCharacter"}],
                   "children": [{"name": "Rig", "components": [{"type": "RecordingCharacterArmature"}]}]})");
    engine::World world;
    // Capturing starts before the template is loaded, so the error is caught whether loading or
    // instantiating reports it.
    test::LogCapture log;
    const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/NoMotor");
    ASSERT_NE(source, nullptr);
    engine::GameObject* object = world.Instantiate(*source);
    EXPECT_TRUE(log.Contains("NoMotor")) << "the error names the template";
    ZorvikCharacter* runner = object->GetComponent<ZorvikCharacter>();
    EXPECT_FALSE(runner->enabled());
    world.StepFrames(3);
    // Input may still reach a refused runner: it acts on nothing.
    EXPECT_FALSE(runner->MoveLeft());
    EXPECT_FALSE(runner->MoveRight());
    EXPECT_FALSE(runner->Jump(true));
    EXPECT_FALSE(runner->Crouch());
    // Returns nothing to check; the point is that the call comes back without a motor to act on.
    runner->Standup();
}

// The opposite gap: the motor is present and referenced, but there is no rig. A lane change draws
// its variant on the rig before anything else is visible, so it has to be refused before it gets
// that far.
TEST(RunnerTemplate, ARunnerWithoutRigIgnoresLaneChanges) {
    engine::RegisterPhysicsTypes();
    RegisterRunTypes();
    test::DataFolder data;
    data.Write("Prefabs/NoRig.json",
               R"({"name": "NoRig", "components": [{"type": "ZorvikCharacter", "fields": {"m_motor": {"ref": "Motor"}}}],
                   "children": [{"name": "Motor", "components": [{"type": "KinematicRigidbodyCharacterMotor"}]}]})");
    engine::World world;
    test::LogCapture log;
    const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/NoRig");
    ASSERT_NE(source, nullptr);
    ZorvikCharacter* runner = world.Instantiate(*source)->GetComponent<ZorvikCharacter>();
    EXPECT_TRUE(log.Contains("NoRig")) << "the error names the template";
    // Makes sure the reference in the JSON was resolved; otherwise the refusals below could come
    // from a missing motor instead of the missing rig.
    ASSERT_NE(runner->motor(), nullptr);
    EXPECT_FALSE(runner->MoveLeft());
    EXPECT_FALSE(runner->MoveRight());
}

}  // namespace

/*
 * Drives the character motor frame by frame and checks its state, its rigid body and the events it
 * broadcasts. The fixture puts a runner on a street and lets it land before a test begins. Tests
 * then call the motor, advance with Steps and compare; calls such as Jump and Crouch change some
 * values at once, while grounding and events follow from the frames. Two tests build a bare motor
 * in their own world, where no street or runner is needed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "run/runner/runner_fixture.h"

namespace {

using engine::Vector3;

class KinematicMotor : public test::RunnerTest {
protected:
    KinematicMotor() {
        Street(200.0f);
        SpawnRunner();
        Steps(2);  // lands on the street
        // The journal is optional so that it can be created only now; a plain member would exist
        // before the constructor body and hear the first landing.
        journal.emplace();
    }
    std::optional<test::EventJournal> journal;
};

TEST(KinematicMotorTable, TreadWeightFallsFromOneAtTheStepHeightToZeroATwelfthBelow) {
    engine::World world;
    auto* motor = world.CreateGameObject("m")->AddComponent<KinematicRigidbodyCharacterMotor>();
    struct Case {
        float distance;
        float weight;
    };
    // The weight is 1 up to a distance of 0.2 and then falls in a straight line over 0.12. At 0.26
    // that is 1 - 0.06 / 0.12 = 0.5, and from 0.32 on it stays at 0.
    for (const Case& c : {Case{0.0f, 1.0f}, Case{0.2f, 1.0f}, Case{0.22f, 1.0f - 0.02f / 0.12f}, Case{0.26f, 0.5f},
                          Case{0.32f, 0.0f}, Case{1.0f, 0.0f}}) {
        EXPECT_NEAR(motor->TreadWeightAt(c.distance), c.weight, 1e-5f) << c.distance;
    }
}

TEST_F(KinematicMotor, LandsOnceAndStaysGroundedWithoutFurtherEvents) {
    EXPECT_TRUE(motor->isGrounded());
    EXPECT_NEAR(Position().y, 0.02f, 1e-4f) << "the pivot keeps the ground threshold above the floor";
    Steps(20);
    EXPECT_TRUE(journal->events().empty());
}

TEST_F(KinematicMotor, AJumpAndItsLandingGiveOneGroundedAndZeroVerticalSpeed) {
    ASSERT_TRUE(motor->Jump());
    EXPECT_TRUE(motor->isJump());
    // The speed is set by the call itself, before a frame has run.
    EXPECT_FLOAT_EQ(motor->velocity().y, 12.0f);
    Steps(1);
    EXPECT_FALSE(motor->isGrounded()) << "a jump forces one airborne probe";
    float highest = 0.0f;
    // The flight lasts about 2 * 12 / 19.62 = 1.2 s, or some 61 frames of 0.02 s. The bound of 200
    // makes a motor that never lands fail below instead of looping forever.
    for (int i = 0; i < 200 && !motor->isGrounded(); ++i) {
        Steps(1);
        highest = std::max(highest, Position().y);
    }
    ASSERT_TRUE(motor->isGrounded());
    // The height follows v * v / (2 * g): 144 / 39.24 is about 3.67. The tolerance allows for
    // movement in whole frames.
    EXPECT_NEAR(highest, 12.0f * 12.0f / (2.0f * 9.81f * 2.0f), 0.4f) << "gravity x the default scale of 2";
    // In the air the floor lies below the ground range: passed over once, then landed on.
    EXPECT_EQ(journal->events(), (std::vector<std::string>{"JumpOver", "Grounded"}));
    EXPECT_FALSE(motor->isJump());
    EXPECT_EQ(motor->velocity().y, 0.0f);
    // The motor and the rigid body each hold a velocity, so both have to be cleared on landing.
    EXPECT_EQ(motor->rigidbody()->velocity().y, 0.0f);
    Steps(10);
    EXPECT_EQ(journal->Count("Grounded"), 1);
}

TEST_F(KinematicMotor, JumpRules) {
    motor->SetBlockJump(true);
    // A true result therefore does not prove that the runner left the ground; isJump does. A jump
    // that is not allowed returns false instead, so the two switches are not interchangeable.
    EXPECT_TRUE(motor->Jump()) << "a blocked jump reports success";
    EXPECT_FALSE(motor->isJump());
    EXPECT_EQ(motor->velocity().y, 0.0f);
    motor->SetBlockJump(false);

    motor->SetAllowJump(false);
    EXPECT_FALSE(motor->Jump()) << "not allowed, even on the ground";
    motor->SetAllowJump(true);

    ASSERT_TRUE(motor->Jump());
    Steps(2);
    EXPECT_FALSE(motor->Jump()) << "airborne without air jumps";
    motor->SetAllowAirJump(true);
    // The air jump replaces the vertical speed, of which about 11 was left, instead of adding to
    // it.
    EXPECT_TRUE(motor->Jump(5.0f));
    EXPECT_FLOAT_EQ(motor->velocity().y, 5.0f);
}

TEST_F(KinematicMotor, AJumpOfPowerZeroLeavesTheGroundWithoutRising) {
    // An explicit zero is kept and not taken for the default power of 12. The tread weight drops
    // to 0 in the call, and the runner counts as airborne although it does not rise.
    ASSERT_TRUE(motor->Jump(0.0f));
    EXPECT_EQ(motor->velocity().y, 0.0f);
    EXPECT_EQ(motor->treadWeight(), 0.0f);
    Steps(1);
    EXPECT_FALSE(motor->isGrounded());
}

TEST_F(KinematicMotor, ASuccessfulJumpEndsACrouch) {
    ASSERT_TRUE(motor->Crouch());
    // The jump also undoes the crouch's changes: the height returns from 1 to 2 and the gravity
    // scale from 16 to 2.
    ASSERT_TRUE(motor->Jump());
    EXPECT_FALSE(motor->isCrouching());
    EXPECT_FLOAT_EQ(motor->height(), 2.0f);
    EXPECT_FLOAT_EQ(motor->gravityScale(), 2.0f);
}

TEST_F(KinematicMotor, ACrouchHalvesTheCapsuleAndEndsAfterThreeQuartersOfASecond) {
    ASSERT_TRUE(motor->Crouch());
    EXPECT_TRUE(motor->isCrouching());
    EXPECT_FLOAT_EQ(motor->height(), 1.0f);
    // Halving both the height and the centre keeps the capsule's bottom at the pivot: 0.5 - 1 / 2
    // = 0.
    EXPECT_FLOAT_EQ(motor->collider()->center().y, 0.5f) << "the centre scales with the height";
    EXPECT_FLOAT_EQ(motor->gravityScale(), 16.0f);
    Steps(37);  // 0.74 s
    EXPECT_TRUE(motor->isCrouching());
    Steps(1);  // 0.76 s: the first check at or past 0.75 s
    EXPECT_FALSE(motor->isCrouching());
    EXPECT_FLOAT_EQ(motor->height(), 2.0f);
    EXPECT_FLOAT_EQ(motor->collider()->center().y, 1.0f);
    EXPECT_FLOAT_EQ(motor->gravityScale(), 2.0f);
}

TEST_F(KinematicMotor, ACrouchUnderALowBoxLastsUntilTheBoxIsGone) {
    engine::GameObject* low = Box("Low", {0.0f, 2.5f, 0.0f}, {4.0f, 1.0f, 4.0f});  // bottom at 2
    // Standing, the capsule would reach 0.02 + 2 = 2.02, just into the box; crouched it ends at
    // 1.02.
    ASSERT_TRUE(motor->Crouch());
    // 100 frames are 2 s, well past the 0.75 s limit, so only the box can be holding the crouch.
    Steps(100);
    EXPECT_TRUE(motor->isCrouching());
    EXPECT_EQ(journal->Count("CrouchedUnder"), 1) << "once per distinct object";
    EXPECT_EQ(journal->LastObject(), low);
    world.DestroyImmediate(low);
    // The time limit has long passed, so the first frame with free space overhead ends the crouch.
    Steps(1);
    EXPECT_FALSE(motor->isCrouching());
}

TEST_F(KinematicMotor, CrouchRefusalsAndStandupRules) {
    ASSERT_TRUE(motor->Crouch());
    // A value other than 16 reveals whether a refused call writes the scale. It does when the
    // runner is already crouching, but not when crouching is disallowed, so the permission is
    // tested before the scale is set.
    motor->SetGravityScale(3.0f);
    EXPECT_FALSE(motor->Crouch()) << "already crouching";
    EXPECT_FLOAT_EQ(motor->gravityScale(), 16.0f) << "set again even when refused";

    motor->SetAllowCrouch(false);
    motor->Standup();
    EXPECT_TRUE(motor->isCrouching()) << "stand-up is not allowed either";
    // 60 frames are 1.2 s, enough for the automatic stand-up to have come due.
    Steps(60);
    EXPECT_TRUE(motor->isCrouching()) << "nor the automatic one";
    motor->SetGravityScale(3.0f);
    EXPECT_FALSE(motor->Crouch());
    EXPECT_FLOAT_EQ(motor->gravityScale(), 3.0f) << "a crouch that is not allowed changes nothing";
    motor->SetAllowCrouch(true);
    motor->Standup();
    EXPECT_FALSE(motor->isCrouching());
}

TEST_F(KinematicMotor, ACrouchInTheAirStandsUpOnlyAfterLanding) {
    ASSERT_TRUE(motor->Jump());
    Steps(3);
    ASSERT_TRUE(motor->Crouch());
    EXPECT_FLOAT_EQ(motor->gravityScale(), 16.0f);
    int steps = 0;
    // The bound stops the loop if the runner never lands; the check after it then fails.
    while (!motor->isGrounded() && steps < 200) {
        EXPECT_TRUE(motor->isCrouching());
        Steps(1);
        ++steps;
    }
    EXPECT_TRUE(motor->isGrounded());
    // 40 frames are 0.8 s, longer than a whole crouch, so the result does not depend on how much
    // of it passed in the air.
    Steps(40);
    EXPECT_FALSE(motor->isCrouching());
}

TEST_F(KinematicMotor, PassingOverAnObjectOutOfGroundRangeIsAJumpOverOncePerObject) {
    // A box ahead whose top is 1 unit high, then the floor again.
    engine::GameObject* crate = Box("Crate", {0.0f, 0.5f, 3.0f}, {2.0f, 1.0f, 2.0f});
    // The jump comes first so that the motor is airborne when the body is moved; from the ground,
    // the same move could count as a fall.
    ASSERT_TRUE(motor->Jump());
    Steps(1);
    // Carry the body over the box without touching it.
    motor->SetSolveGravity(false);
    // With no gravity and no speed the body hovers 1.5 above the crate's top. All three frames
    // find the same object, yet only one event is expected.
    motor->SetVelocity({0.0f, 0.0f, 0.0f});
    motor->rigidbody()->transform().SetPosition({0.0f, 2.5f, 3.0f});
    Steps(3);
    EXPECT_EQ(journal->Count("JumpOver"), 1);
    EXPECT_EQ(journal->LastObject(), crate);
    EXPECT_EQ(journal->Count("Fall"), 0) << "the runner was not grounded";
    EXPECT_EQ(motor->treadWeight(), 0.0f);
}

TEST_F(KinematicMotor, LeavingTheFloorFallsOnceFromTheGround) {
    motor->rigidbody()->transform().SetPosition({0.0f, 0.02f, 300.0f});  // past the street's end
    Steps(3);
    // Three airborne frames give one event, because the fall is reported on leaving the ground and
    // not for each frame without a floor.
    EXPECT_EQ(journal->Count("Fall"), 1);
    EXPECT_FALSE(motor->isGrounded());
    EXPECT_LT(motor->velocity().y, 0.0f) << "gravity works while airborne";
}

TEST_F(KinematicMotor, ChangedPlatformWhenTheFloorObjectChanges) {
    engine::GameObject* plate = Box("Plate", {0.0f, 0.05f, 0.0f}, {4.0f, 0.1f, 4.0f}, "Floor");
    Steps(2);
    EXPECT_EQ(journal->Count("ChangedPlatform"), 1);
    EXPECT_EQ(journal->LastObject(), plate);
    // The plate's top is at 0.05 + 0.1 / 2 = 0.1, and the ground threshold of 0.02 comes on top.
    // The runner stood inside the plate and is lifted onto it.
    EXPECT_NEAR(Position().y, 0.12f, 1e-4f);
}

TEST_F(KinematicMotor, WithoutSendMessageTheMotorBehavesTheSameButBroadcastsNothing) {
    motor->SetEnableSendMessage(false);
    ASSERT_TRUE(motor->Jump());
    for (int i = 0; i < 200 && !motor->isGrounded(); ++i) Steps(1);
    EXPECT_TRUE(motor->isGrounded());
    // With messages on, the same jump gives JumpOver and Grounded.
    EXPECT_TRUE(journal->events().empty());
}

TEST_F(KinematicMotor, SetVelocityAxisReplacesOneComponentAndMoveReplacesAll) {
    motor->SetVelocity({1.0f, 2.0f, 3.0f});
    // The axis only selects the component to replace: up changes y from 2 to 0 and leaves x and z
    // alone.
    motor->SetVelocityAxis(0.0f, engine::Vec3::up);
    EXPECT_EQ(motor->velocity(), Vector3(1.0f, 0.0f, 3.0f));
    motor->SetVelocityAxis(-4.0f, engine::Vec3::right);
    EXPECT_EQ(motor->velocity(), Vector3(-4.0f, 0.0f, 3.0f));
    motor->Move(engine::Vec3::zero);
    EXPECT_EQ(motor->velocity(), engine::Vec3::zero);
}

TEST_F(KinematicMotor, TheBodyVelocityIsThePivotFrameVelocityInWorldSpaceAndTinyOnesAreZero) {
    runner->transform().SetRotation(engine::Quat::Euler(0.0f, 90.0f, 0.0f));
    motor->SolveVelocity({0.0f, 0.0f, 2.0f}, kStep);
    // A yaw of 90 degrees turns the pivot's forward z into world x, so the 2 moves from z to x.
    // This local name hides the fixture's world for the rest of the test.
    const Vector3 world = motor->rigidbody()->velocity();
    EXPECT_NEAR(world.x, 2.0f, 1e-5f);
    EXPECT_NEAR(world.z, 0.0f, 1e-5f);
    // The comparison is exact because a tiny speed has to become a true zero, not merely a small
    // one.
    motor->SolveVelocity({0.0f, 0.0f, 1e-6f}, kStep);
    EXPECT_EQ(motor->rigidbody()->velocity(), engine::Vec3::zero);
}

TEST_F(KinematicMotor, ResetRestoresItsFieldsButKeepsCrouchHeightAndRestraints) {
    test::SpeedSource* source = world.CreateGameObject("s")->AddComponent<test::SpeedSource>();
    motor->AddSpeedGetter(source->OverwriteEntry());
    motor->SetCurrentSpeed(5.0f);
    motor->SetCurrentDistance(7.0f);
    motor->SetTargetLane(1.0f);
    motor->SetAllowJump(false);
    motor->SetMinLaneRestraint(-1);
    motor->SetMaxLaneRestraint(1);
    ASSERT_TRUE(motor->Crouch());
    motor->SetCollisionsEnabled(false);
    EXPECT_TRUE(motor->collider()->isTrigger());
    // Each value changed above differs from its default, so a field that Reset skips shows up.
    // Gravity and height part ways here: the scale returns to 2 while the capsule stays at its
    // crouch height of 1.
    motor->Reset();
    EXPECT_EQ(motor->currentDistance(), 0.0f);
    EXPECT_EQ(motor->targetLane(), 0.0f);
    EXPECT_EQ(motor->lastLane(), 0);
    EXPECT_TRUE(motor->allowJump());
    EXPECT_EQ(motor->velocity(), engine::Vec3::zero);
    EXPECT_FALSE(motor->collider()->isTrigger());
    EXPECT_FLOAT_EQ(motor->gravityScale(), 2.0f) << "the default even while crouching";
    EXPECT_TRUE(motor->isCrouching());
    EXPECT_FLOAT_EQ(motor->height(), 1.0f);
    EXPECT_EQ(motor->minLaneRestraint(), -1);
    EXPECT_EQ(motor->SpeedGetter().size(), 1u);
    // The remaining entry overwrites whatever speed Reset left, so reading 10 shows that it still
    // runs.
    EXPECT_FLOAT_EQ(motor->currentSpeed(), 10.0f) << "the chain is kept";
}

TEST(KinematicMotorCapsule, SettingTheHeightOfACapsuleOfNoHeightKeepsItsCentre) {
    engine::RegisterPhysicsTypes();
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("m");
    auto* capsule = object->AddComponent<engine::CapsuleCollider>();
    capsule->SetHeight(0.0f);
    capsule->SetCenter({0.0f, 1.0f, 0.0f});
    auto* motor = object->AddComponent<KinematicRigidbodyCharacterMotor>();
    // The centre normally scales by new height over old height, but an old height of 0 gives no
    // usable ratio, so it stays at 1. The next change, from 2 to 1, has the ratio 0.5 and moves it
    // to 0.5.
    motor->SetHeight(2.0f);
    EXPECT_FLOAT_EQ(capsule->height(), 2.0f);
    EXPECT_EQ(capsule->center(), Vector3(0.0f, 1.0f, 0.0f));
    motor->SetHeight(1.0f);
    EXPECT_EQ(capsule->center(), Vector3(0.0f, 0.5f, 0.0f));
}

}  // namespace

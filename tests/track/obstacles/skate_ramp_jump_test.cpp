/*
 * Sends a grounded runner over a ramp and follows its speed through the jump. A contact saves the
 * runner's speed chain, puts the ramp's forward speed in its place and starts a jump; landing or
 * terminating the routine brings the saved chain back. The fixture steps the world first so the
 * runner stands on the ground.
 */
#include "track/obstacles/skate_ramp_jump.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "track/obstacles/moving_obstacle_fixture.h"
#include "track/registry_fixture.h"

namespace {

// A runner standing on the street at speed 20 and a ramp that throws it forward at 35.
class RampJump : public test::MovingObstacleTest {
protected:
    RampJump() {
        Steps(5);
        engine::GameObject* object = world.CreateGameObject("Ramp");
        object->transform().SetPosition({0, 0, 300});
        contact = object->AddComponent<engine::BoxCollider>();
        ramp = object->AddComponent<SkateRampJump>();
        test::SetField(*ramp, "m_forwardSpeed", 35.0f);
        test::SetField(*ramp, "m_jumpPower", 6.0f);
        Steps(1);
    }
    // Calls the trigger handler directly instead of running into the ramp, so a test decides the
    // exact step of the contact.
    void Contact() { ramp->OnTriggerEnter(*contact); }

    engine::Collider* contact = nullptr;
    SkateRampJump* ramp = nullptr;
};

TEST_F(RampJump, TheWholeSpeedChainIsReplacedByTheForwardSpeedUntilTheRunnerLands) {
    test::EventJournal journal;
    ASSERT_TRUE(motor->isGrounded());
    Contact();
    EXPECT_EQ(journal.Count("AttemptToJump"), 1);
    EXPECT_TRUE(ramp->jumping());
    EXPECT_EQ(runner->currentSpeed(), 35.0f);
    // One entry means the chain was replaced and not extended; an added entry could still combine
    // with the old speed of 20.
    EXPECT_EQ(runner->SpeedGetter().size(), 1u);
    EXPECT_FALSE(motor->isGrounded());
    EXPECT_FALSE(motor->allowAirJump()) << "air jumps forbidden again";
    Steps(5);
    EXPECT_EQ(runner->currentSpeed(), 35.0f) << "still in the air";
    // Runs until landing, but at most 200 steps, so a jump that does not end fails the check below
    // instead of hanging.
    for (int step = 0; step < 200 && ramp->jumping(); ++step) Steps(1);
    EXPECT_FALSE(ramp->jumping());
    EXPECT_TRUE(motor->isGrounded());
    EXPECT_EQ(runner->currentSpeed(), 20.0f) << "the saved chain is back";
}

TEST_F(RampJump, ASecondContactRestoresTheChainFirstSoItIsNeverSavedTwice) {
    // Had the second contact saved the chain in force, it would have stored 35, and the runner
    // would land with 35 instead of 20.
    Contact();
    Steps(3);
    Contact();
    EXPECT_EQ(runner->SpeedGetter().size(), 1u);
    EXPECT_EQ(runner->currentSpeed(), 35.0f);
    for (int step = 0; step < 200 && ramp->jumping(); ++step) Steps(1);
    EXPECT_EQ(runner->currentSpeed(), 20.0f);
    EXPECT_TRUE(runner->SpeedGetter().Contains(speed->OverwriteEntry()));
}

TEST_F(RampJump, CrouchingIsForbiddenDuringTheJumpOnlyWhenAsked) {
    for (const bool disable : {false, true}) {
        SCOPED_TRACE(disable);
        test::SetField(*ramp, "m_disableCrouch", disable);
        Contact();
        EXPECT_EQ(runner->allowCrouch(), !disable);
        // The jump must end before the next round, which reuses the same ramp and runner.
        for (int step = 0; step < 200 && ramp->jumping(); ++step) Steps(1);
        EXPECT_TRUE(runner->allowCrouch());
    }
}

TEST_F(RampJump, TerminatingGivesTheChainBackAtOnce) {
    Contact();
    ramp->TerminateLastSpringRoutine();
    EXPECT_FALSE(ramp->jumping());
    EXPECT_EQ(runner->currentSpeed(), 20.0f);
    // The second call finds no jump to end and must leave the single restored entry untouched.
    ramp->TerminateLastSpringRoutine();
    EXPECT_EQ(runner->SpeedGetter().size(), 1u) << "nothing saved, nothing given back";
}

}  // namespace

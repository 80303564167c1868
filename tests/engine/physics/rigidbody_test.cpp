/*
 * Tests how bodies move: gravity, set velocities, forces, explosions, constraints, kinematic
 * motion, and colliders joining or leaving a body. Most tests put a ball with a body into the
 * fixture's world, set its state, run whole physics steps and compare the outcome with a formula
 * in the step length. Gravity is off unless a test asks for it, so that a velocity changes only
 * through what the test does. Balls that exist together are placed apart, as a contact would
 * disturb the numbers.
 */
#include "engine/math/quaternion.h"
#include "physics_fixture.h"

namespace {

using engine::Vector3;
using test::PhysicsTest;

class Rigidbody : public PhysicsTest {
protected:
    // A ball of radius 0.5 that is dynamic and without gravity by default.
    engine::Rigidbody* FreeBall(const Vector3& position, bool kinematic = false, bool gravity = false) {
        return Body(*Sphere("ball", position, 0.5f), kinematic, gravity);
    }
};

TEST_F(Rigidbody, GravityIntegratesOneExplicitStepAtATime) {
    engine::Rigidbody* body = FreeBall({0, 100, 0}, false, true);
    Steps(1);
    const float dt = step();
    EXPECT_NEAR(body->velocity().y, -9.81f * dt, 1e-5f);
    // The first step already moves the ball by the new velocity, -9.81 * dt, for a time of dt.
    // Moving first and accelerating afterwards would leave it at 100.
    EXPECT_NEAR(body->transform().position().y, 100.0f - 9.81f * dt * dt, 1e-4f) << "velocity first, then position";
    // The next step must use the new gravity at once and add it to the speed already gained.
    physics.SetGravity({0, -20, 0});
    Steps(1);
    EXPECT_NEAR(body->velocity().y, -9.81f * dt - 20.0f * dt, 1e-4f);
}

TEST_F(Rigidbody, VelocityOfOffsetOverStepLandsOnTheTargetInOneStep) {
    const Vector3 target{1.25f, -0.5f, 3.0f};
    engine::Rigidbody* dynamic = FreeBall({0, 0, 0});
    // Offset divided by the step length is the speed that covers the offset in exactly one step.
    // Code that steers a body to a point in this way relies on no damping or clamping in between.
    dynamic->SetVelocity(target / step());
    engine::Rigidbody* kinematic = FreeBall({10, 0, 0}, true);
    kinematic->SetVelocity(target / step());
    Steps(1);
    const Vector3 moved = dynamic->transform().position();
    EXPECT_NEAR(moved.x, target.x, 1e-5f);
    EXPECT_NEAR(moved.y, target.y, 1e-5f);
    EXPECT_NEAR(moved.z, target.z, 1e-5f);
    const Vector3 slid = kinematic->transform().position() - Vector3(10, 0, 0);
    EXPECT_NEAR(slid.x, target.x, 1e-5f);
    EXPECT_NEAR(slid.y, target.y, 1e-5f);
    EXPECT_NEAR(slid.z, target.z, 1e-5f);
}

TEST_F(Rigidbody, KeepsItsVelocityWithoutDampingOrSleep) {
    engine::Rigidbody* body = FreeBall({0, 0, 0});
    // Slow enough that a sleep threshold would stop it, and run for 1000 steps so that even slight
    // damping would show in the exact comparison.
    body->SetVelocity({0.001f, 0, 0});
    Steps(1000);
    EXPECT_FLOAT_EQ(body->velocity().x, 0.001f);
    EXPECT_NEAR(body->transform().position().x, 0.001f * step() * 1000.0f, 1e-5f);
}

TEST_F(Rigidbody, KinematicBodyFollowsItsTransformAndMovePosition) {
    // Gravity is switched on here, but must have no effect on a kinematic body.
    engine::Rigidbody* body = FreeBall({0, 0, 0}, true, true);
    Steps(3);
    EXPECT_EQ(body->transform().position(), Vector3(0, 0, 0)) << "gravity does not move it";
    // Writing the transform takes effect for queries without a step, while MovePosition and
    // MoveRotation below are carried out by the next one.
    body->transform().SetPosition({0, 0, 7});
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 5, 7}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.rigidbody(), body);
    body->MovePosition({2, 0, 7});
    body->MoveRotation(engine::Quat::Euler(0, 90, 0));
    Steps(1);
    EXPECT_EQ(body->transform().position(), Vector3(2, 0, 7));
    EXPECT_NEAR(engine::Quat::Angle(body->transform().rotation(), engine::Quat::Euler(0, 90, 0)), 0.0f, 1e-2f);
}

TEST_F(Rigidbody, ConstraintsFreezeWorldAxes) {
    engine::Rigidbody* body = FreeBall({0, 0, 0}, false, true);
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation);
    // The speed of 5 along the frozen y axis and the gravity must both come to nothing, while x
    // stays free and covers 1 * 5 steps.
    body->SetVelocity({1, 5, 0});
    body->SetAngularVelocity({0, 3, 0});
    Steps(5);
    EXPECT_FLOAT_EQ(body->transform().position().y, 0.0f);
    EXPECT_NEAR(body->transform().position().x, 5.0f * step(), 1e-5f);
    EXPECT_EQ(body->transform().rotation(), engine::Quat::identity);
}

struct ForceCase {
    engine::ForceMode mode;
    float expected;  // velocity change of a 2 kg body pushed by 10 for one step
};

TEST_F(Rigidbody, ForceModesChangeTheVelocityAsDocumented) {
    const float dt = step();
    // Force and Impulse are divided by the mass of 2, the other two ignore it. Force and
    // Acceleration act over the step and so carry the factor dt; Impulse and VelocityChange apply
    // at once.
    const ForceCase cases[] = {
        {engine::ForceMode::Force, 10.0f / 2.0f * dt},
        {engine::ForceMode::Acceleration, 10.0f * dt},
        {engine::ForceMode::Impulse, 10.0f / 2.0f},
        {engine::ForceMode::VelocityChange, 10.0f},
    };
    for (const ForceCase& c : cases) {
        engine::Rigidbody* body = FreeBall({0, 0, 0});
        body->SetMass(2.0f);
        body->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-5f) << static_cast<int>(c.mode);
        // The next ball is made at the same place, and a contact with this one would change its
        // velocity.
        body->gameObject().SetActive(false);
    }
}

TEST_F(Rigidbody, ExplosionForceFallsOffToTheRadius) {
    // The strength falls in a straight line from the centre to the radius and is measured to the
    // ball's position: at 3 of 13 it is 400 * 10 / 13, about 307.7, for a mass of 1. At 13 nothing
    // is left, and at 14 the ball is out of range.
    engine::Rigidbody* near = FreeBall({3, 0, 0});
    engine::Rigidbody* edge = FreeBall({0, 0, 13});
    engine::Rigidbody* beyond = FreeBall({0, 0, -14});
    for (engine::Rigidbody* body : {near, edge, beyond}) {
        body->AddExplosionForce(400.0f, {0, 0, 0}, 13.0f, 0.0f, engine::ForceMode::Impulse);
    }
    Steps(1);
    EXPECT_NEAR(near->velocity().x, 400.0f * (1.0f - 3.0f / 13.0f), 1e-3f);
    EXPECT_NEAR(engine::Magnitude(edge->velocity()), 0.0f, 1e-3f);
    EXPECT_EQ(beyond->velocity(), Vector3(0.0f));
    engine::Rigidbody* lifted = FreeBall({4, 0, 0});
    // The lift of 3 lowers the point of the explosion to (0, -3, 0). From there the ball lies in
    // direction (4, 3) / 5, and 10 times that is (8, 6).
    lifted->AddExplosionForce(10.0f, {0, 0, 0}, 0.0f, 3.0f, engine::ForceMode::VelocityChange);
    Steps(1);
    EXPECT_NEAR(lifted->velocity().x, 8.0f, 1e-4f) << "radius 0: full force, direction from 3 below";
    EXPECT_NEAR(lifted->velocity().y, 6.0f, 1e-4f);
}

TEST_F(Rigidbody, AKinematicBodyReleasedWithSpinAndVelocityFallsTurning) {
    engine::Rigidbody* body = FreeBall({0, 10, 0}, true, true);
    body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    Steps(2);
    EXPECT_EQ(body->transform().position(), Vector3(0, 10, 0)) << "held while kinematic";
    // Released and freed of its constraints before spin and velocity are set, so that both are
    // given to a body which can already move.
    body->SetIsKinematic(false);
    body->SetConstraints(engine::RigidbodyConstraints::None);
    body->SetAngularVelocity({3, 0, 0});
    body->SetVelocity({0, 0, 4});
    Steps(10);
    // Ten steps at speed 4 cover 40 * step(); the bound asks for a little over nine of them, which
    // leaves room for rounding.
    EXPECT_GT(body->transform().position().z, 4.0f * 9.0f * step());
    EXPECT_LT(body->transform().position().y, 10.0f);
    EXPECT_GT(engine::Quat::Angle(body->transform().rotation(), engine::Quat::identity), 1.0f);
    EXPECT_GT(body->angularVelocity().x, 0.0f) << "still spinning";
}

TEST_F(Rigidbody, GameCodeTeleportsADynamicBody) {
    engine::Rigidbody* body = FreeBall({0, 0, 0});
    body->SetVelocity({1, 0, 0});
    Steps(1);
    // The move replaces the position but keeps the velocity. The next step therefore starts from x
    // 0 and ends one step's travel further, with y still at 50.
    body->transform().SetPosition({0, 50, 0});
    Steps(1);
    EXPECT_NEAR(body->transform().position().x, step(), 1e-5f);
    EXPECT_NEAR(body->transform().position().y, 50.0f, 1e-5f);
}

TEST_F(Rigidbody, CollidersJoinAndLeaveTheirBody) {
    engine::SphereCollider* ball = Sphere("ball", {0, 0, 0}, 0.5f);
    EXPECT_EQ(ball->attachedRigidbody(), nullptr);
    // The collider is there first and joins the body as soon as that is added to its object.
    engine::Rigidbody* body = Body(*ball);
    EXPECT_EQ(ball->attachedRigidbody(), body);
    body->SetVelocity({0, 0, 1});
    Steps(10);
    engine::RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 5, 10 * step()}, {0, -1, 0}, hit)) << "the collider moved with its body";
    // Disabling the body is enough to detach the collider; neither is removed. The velocity set
    // earlier must no longer move the ball, so its position is compared exactly.
    body->SetEnabled(false);
    EXPECT_EQ(ball->attachedRigidbody(), nullptr);
    const Vector3 left = ball->transform().position();
    Steps(5);
    EXPECT_EQ(ball->transform().position(), left) << "static again";
}

}  // namespace

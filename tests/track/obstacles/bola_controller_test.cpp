/*
 * Tests a ball that swings over the street in time with the approaching runner, so that its crash
 * lane decides where it hangs on arrival. The tests build balls through the SwingingBall fixture,
 * step the world so that they start, and then read the phase offset, the highest runner speed seen
 * and the rotation. The runner's speed comes from the shared speed source, which some tests set to
 * zero to hold the swing still.
 */
#include "track/obstacles/bola_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/math/quaternion.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "track/obstacles/moving_obstacle_fixture.h"

namespace {

using Lanes = BolaController::Lanes;

// A ball hanging over the street at module distance 120, swinging 20 degrees either way.
class SwingingBall : public test::MovingObstacleTest {
protected:
    BolaController* Ball(Lanes lane, float zDegrees = 0.0f) {
        engine::GameObject* module = Obstacle("Ball", {0, 4, 120}, false);
        module->transform().SetEulerAngles({0, 0, zDegrees});
        auto* ball = module->AddComponent<BolaController>();
        ball->crashLane = lane;
        return ball;
    }
    // Degrees between the ball's rotation and a turn of z degrees about its forward axis.
    static float DegreesFrom(const BolaController& ball, float z) {
        return engine::Quat::Angle(ball.transform().rotation(), engine::Quat::Euler(0, 0, z));
    }
};

TEST_F(SwingingBall, TheCrashLaneGivesThePhaseOffset) {
    EXPECT_EQ(BolaController::GetOffset(Lanes::Left), 0.0f);
    EXPECT_EQ(BolaController::GetOffset(Lanes::Center), 1.5f);
    EXPECT_EQ(BolaController::GetOffset(Lanes::Right), 3.0f);
    // The fixed seed makes the fifty draws the same on each run. Both ends of the range, 0 and 3,
    // are accepted.
    world.random().InitState(7);
    for (int i = 0; i < 50; ++i) {
        const float offset = BolaController::GetOffset(Lanes::Random);
        EXPECT_GE(offset, 0.0f);
        EXPECT_LE(offset, 3.0f);
    }
}

TEST_F(SwingingBall, EachRandomBallDrawsItsOwnOffsetOnceWhenItStarts) {
    world.random().InitState(3);
    BolaController* first = Ball(Lanes::Random);
    BolaController* second = Ball(Lanes::Random);
    // The offsets are read after one step because a ball draws its offset when it starts, not when
    // crashLane is assigned.
    Steps(1);
    const float firstOffset = first->offset();
    EXPECT_NE(firstOffset, second->offset());
    Steps(5);
    EXPECT_EQ(first->offset(), firstOffset) << "drawn once";
}

TEST_F(SwingingBall, CalculateAngleAddsToTheEulerZAndWrapsOnce) {
    struct Case {
        float z;
        float angle;
        float expected;
    };
    // The sum may leave the half-turn range: 170 + 20 = 190 is the same turn as -170, and 350 + 20
    // = 370 is the same as 10. Results are compared as rotations, since one rotation can have
    // several Euler forms.
    const Case cases[] = {{0, 20, 20}, {0, -20, -20}, {170, 20, -170}, {350, 20, 10}, {200, -20, 180}, {10, -20, -10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        const BolaController* ball = Ball(Lanes::Left, c.z);
        const engine::Quaternion rotation = ball->calculateAngle(c.angle);
        EXPECT_LT(engine::Quat::Angle(rotation, engine::Quat::Euler(0, 0, c.expected)), 1e-2f);
    }
}

TEST_F(SwingingBall, KeepsItsRotationUntilTheRunnerHasSpeed) {
    // The speed is zeroed before the first step, so the ball never sees the fixture's default of
    // 20 as a highest speed.
    speed->value = 0.0f;
    BolaController* ball = Ball(Lanes::Center, 5.0f);
    Steps(10);
    EXPECT_EQ(ball->characterSpeed(), 0.0f);
    EXPECT_LT(DegreesFrom(*ball, 5.0f), 1e-3f);
    const engine::Quaternion rotation = ball->transform().rotation();
    EXPECT_FALSE(std::isnan(rotation.w));
}

struct ArrivalCase {
    Lanes lane;
    // The expected angles follow -20 * cos(offset): offset 0 gives -20, 1.5 gives about -1.4 and 3
    // gives about 19.8.
    float z;  // the start rotation is +20 degrees, the end rotation -20
};

class BallOnArrival : public SwingingBall, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(BallOnArrival, TheCrashLaneFixesWhereTheBallHangsWhenTheRunnerArrives) {
    BolaController* ball = Ball(GetParam().lane);
    // Changes x on the transform alone. The module position set by the fixture stays at distance
    // 120, which is the distance the loop below runs to.
    ball->gameObject().transform().SetPosition({6, 4, 120});  // beside the runner's lane
    Steps(1);
    motor->StartMovement();
    while (runner->currentDistance() < 120.0f - 0.2f) Steps(1);
    // At speed 20 a step of 0.02 s covers 0.4 units, so the loop ends within about 0.2 units of
    // distance 120. The 3 degree tolerance absorbs that remainder of the swing.
    EXPECT_LT(DegreesFrom(*ball, GetParam().z), 3.0f);
}

INSTANTIATE_TEST_SUITE_P(Lanes, BallOnArrival,
                         ::testing::Values(ArrivalCase{Lanes::Left, -20.0f}, ArrivalCase{Lanes::Right, 19.8f},
                                           ArrivalCase{Lanes::Center, -1.4f}));

TEST_F(SwingingBall, AReviveForgetsTheHighestSpeedSeen) {
    BolaController* ball = Ball(Lanes::Left);
    Steps(3);
    EXPECT_EQ(ball->characterSpeed(), 20.0f);
    speed->value = 0.0f;
    Steps(2);
    EXPECT_EQ(ball->characterSpeed(), 20.0f) << "the highest speed seen";
    // The broadcast takes effect at once: the next line reads zero without a step in between. The
    // source is still at zero, so the following steps find no new highest speed.
    Messenger::Broadcast<ReviveType>(TovoEvent::GameStateEvents::Revive, ReviveType::RewardedAd);
    EXPECT_EQ(ball->characterSpeed(), 0.0f);
    const engine::Quaternion before = ball->transform().rotation();
    Steps(2);
    EXPECT_EQ(ball->transform().rotation(), before) << "still until the runner moves again";
}

}  // namespace

/*
 * Checks by exact numbers how a runner follows the path: its advance, lane changes and refusals,
 * steering, and being held by a wall. SetUpRun lays 1000 units of street, spawns the runner and
 * takes two steps; a test then sets a speed, starts the movement and counts fixed steps of 0.02 s.
 * The runner's distance leads its body by one step while it runs, and the expected positions allow
 * for that. The LaneMath tests call static functions of the motor and need no world.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "run/runner/runner_fixture.h"

namespace {

using engine::Vector3;

class TrackFollowing : public test::RunnerTest {
protected:
    // The default floor carries lanes -1 to 1, centred at x -3, 0 and 3; edges at 7.5 add lanes -2
    // and 2.
    void SetUpRun(float floorLeft = -4.5f, float floorRight = 4.5f) {
        for (int i = 0; i < 4; ++i) Street(250.0f, floorLeft, floorRight);
        SpawnRunner();
        Steps(2);
    }
};

TEST(LaneMath, RoundsLanesHalfToEven) {
    struct Case {
        float lane;
        int rounded;
    };
    // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2. Rounding halves
    // away from zero would give 1 and 3 for the first and last of these.
    for (const Case& c : {Case{0.5f, 0}, Case{1.5f, 2}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{2.5f, 2},
                          Case{0.49f, 0}, Case{0.51f, 1}, Case{-1.2f, -1}, Case{3.0f, 3}}) {
        EXPECT_EQ(KinematicRigidbodyCharacterMotor::RoundLane(c.lane), c.rounded) << c.lane;
    }
}

TEST(LaneMath, ProbesFromTheTopOfTheFourUnitBandLessAFifth) {
    struct Case {
        float y;
        float h;
    };
    // The bands start at multiples of 4, rounded down: y 5 is in 4..8, so the probe starts at 8 -
    // 0.2 = 7.8. Below zero it still rounds down, so -1 is in -4..0 and gives -0.2; truncating
    // towards zero would give 3.8.
    for (const Case& c : {Case{0.0f, 3.8f}, Case{1.0f, 3.8f}, Case{3.99f, 3.8f}, Case{4.0f, 7.8f}, Case{5.0f, 7.8f},
                          Case{9.0f, 11.8f}, Case{-1.0f, -0.2f}, Case{-4.0f, -0.2f}, Case{-4.5f, -4.2f}}) {
        EXPECT_NEAR(KinematicRigidbodyCharacterMotor::LaneProbeHeight(c.y), c.h, 1e-5f) << c.y;
    }
}

TEST_F(TrackFollowing, AdvancesBySpeedTimesStepAfterAOneStepDelay) {
    SetUpRun();
    test::SpeedSource* source = world.CreateGameObject("speed")->AddComponent<test::SpeedSource>();
    runner->AddSpeedGetter(source->OverwriteEntry());
    runner->StartMovement();
    Steps(1);
    EXPECT_NEAR(runner->currentDistance(), 0.2f, 1e-5f) << "the advance resumes after the next physics step";
    EXPECT_NEAR(Position().z, 0.0f, 1e-5f) << "the body follows one step behind";
    // After step 50 the distance is 10 and the body is at 9.8. The tolerance is wider than for the
    // first step, as rounding errors add up.
    for (int n = 2; n <= 50; ++n) {
        Steps(1);
        ASSERT_NEAR(runner->currentDistance(), 0.2f * n, 1e-3f) << n;
        ASSERT_NEAR(Position().z, 0.2f * (n - 1), 1e-3f) << n;
    }
    EXPECT_NEAR(motor->velocity().z, 10.0f, 1e-2f);
    EXPECT_NEAR(Position().x, 0.0f, 1e-5f);
    EXPECT_TRUE(motor->isGrounded());
}

TEST_F(TrackFollowing, WithAnEmptyChainItAdvancesAtTheStoredSpeed) {
    SetUpRun();
    // No speed getter is added, so this value is what drives the advance: 5 * 0.02 * 10 steps = 1.
    runner->SetCurrentSpeed(5.0f);
    runner->StartMovement();
    Steps(10);
    EXPECT_NEAR(runner->currentDistance(), 1.0f, 1e-4f);
}

TEST_F(TrackFollowing, StartTwiceRunsOneAdvanceAndStopThenStartDelaysItAgain) {
    SetUpRun();
    runner->SetCurrentSpeed(10.0f);
    runner->StartMovement();
    runner->StartMovement();
    // Five steps of 0.2 make 1; a second advance running alongside would make it 2.
    Steps(5);
    EXPECT_NEAR(runner->currentDistance(), 1.0f, 1e-4f);
    runner->StopMovement();
    EXPECT_EQ(motor->velocity(), engine::Vec3::zero);
    EXPECT_FALSE(motor->advancing());
    Steps(3);
    EXPECT_NEAR(runner->currentDistance(), 1.0f, 1e-4f);
    runner->StartMovement();
    EXPECT_TRUE(motor->steering());
    // The body stopped one step behind, near 0.8, so closing the gap to 1 within one step takes (1
    // - 0.8) / 0.02 = 10.
    EXPECT_NEAR(motor->velocity().z, (1.0f - Position().z) / kStep, 1e-2f) << "steering starts at once";
    Steps(1);
    EXPECT_NEAR(runner->currentDistance(), 1.2f, 1e-4f);
}

TEST_F(TrackFollowing, ALaneChangeMovesAtConstantLateralSpeedAndEndsOnTheLaneCentre) {
    SetUpRun();
    runner->SetCurrentSpeed(10.0f);
    runner->StartMovement();
    Steps(3);
    ASSERT_TRUE(runner->MoveRight());
    // The target changes as soon as the move is accepted, before the body has moved; the last lane
    // is the one being left.
    EXPECT_EQ(motor->targetLane(), 1.0f);
    EXPECT_EQ(motor->lastLane(), 0);
    // 3 units at 10 per second: 15 steps of about 0.2, the last one only what remains.
    std::vector<float> lateral;
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        lateral.push_back(motor->velocity().x);
    }
    for (int i = 0; i < 14; ++i) EXPECT_FLOAT_EQ(lateral[i], 10.0f) << i;
    // Fourteen steps cover 2.8 of the 3 units, and the remaining 0.2 again needs about 10.
    // Rounding may leave slightly less, but the speed must not go above 10.
    EXPECT_LE(lateral[14], 10.0f);
    EXPECT_GT(lateral[14], 9.9f);
    EXPECT_NEAR(Position().x, 3.0f, 1e-4f) << "on the lane centre";
    EXPECT_NEAR(lateral.back(), 0.0f, 1e-3f);
}

TEST_F(TrackFollowing, MoveToLastLaneRightAfterALaneChangeReversesIt) {
    SetUpRun();
    runner->StartMovement();
    ASSERT_TRUE(runner->MoveLeft());
    Steps(10);  // x -2: lane -1 is the nearest
    // At x -2 the body is at lane -0.67, which rounds to -1. The old last lane, 0, becomes the
    // target and -1 takes its place.
    runner->MoveToLastLane();
    EXPECT_EQ(motor->targetLane(), 0.0f);
    EXPECT_EQ(motor->lastLane(), -1) << "the lane nearest to the body now";
    Steps(20);
    EXPECT_NEAR(Position().x, 0.0f, 1e-4f);
}

TEST_F(TrackFollowing, AFractionalTargetMovesByOneAndStaysFractional) {
    SetUpRun();
    motor->SetTargetLane(0.5f);
    // The floor test uses the rounded lane, but the target itself is not rounded: 0.5 rounds to 0,
    // so lane -1 is tested, and the target becomes 0.5 - 1 = -0.5.
    ASSERT_TRUE(motor->MoveLeft());
    EXPECT_FLOAT_EQ(motor->targetLane(), -0.5f);
    motor->SetTargetLane(1.5f);
    EXPECT_FALSE(motor->MoveRight()) << "rounds to 2, so lane 3 (x 9) is tested: no floor there";
    EXPECT_TRUE(motor->MoveLeft()) << "lane 1";
    EXPECT_FLOAT_EQ(motor->targetLane(), 0.5f);
}

TEST_F(TrackFollowing, LaneRestraintsApplyOnlyWhenTheMinimumIsSet) {
    // The wider floor reaches lane 2, so the refusal there can only come from the restraint.
    SetUpRun(-7.5f, 7.5f);
    motor->SetMinLaneRestraint(-1);
    motor->SetMaxLaneRestraint(1);
    ASSERT_TRUE(motor->MoveRight());
    EXPECT_FALSE(motor->MoveRight()) << "lane 2 is outside -1..1";
    // A minimum of 0 counts as not set and switches off the maximum too, so the move to lane 2
    // that was just refused now succeeds.
    motor->SetMinLaneRestraint(0);
    EXPECT_TRUE(motor->MoveRight()) << "min 0: no restraint";
    // Lane 1 has floor, so only this switch can refuse the move.
    motor->SetAllowMoveSide(false);
    EXPECT_FALSE(motor->MoveLeft());
}

TEST_F(TrackFollowing, ALaneOverAGapIsRefusedAndARoofInTheRunnersBandCountsAsGround) {
    SetUpRun(-4.5f, 4.5f);  // lanes -1..1 have floor, lane 2 (x 6) none
    motor->SetTargetLane(1.0f);
    EXPECT_FALSE(motor->MoveRight());
    engine::GameObject* roof = Box("Roof", {6.0f, 8.5f, 125.0f}, {3.0f, 1.0f, 1000.0f});  // top at 9
    EXPECT_FALSE(motor->MoveRight()) << "probing from 3.8, the roof lies above";
    // No step runs before the check, so the runner can be put at height 9 over lane 1 without
    // falling.
    runner->transform().SetPosition({3.0f, 9.0f, 0.0f});
    EXPECT_TRUE(motor->MoveRight()) << "at height 9 the probe starts at 11.8";
    world.DestroyImmediate(roof);
}

TEST_F(TrackFollowing, WithoutSnappingTheTargetIsAWorldOffset) {
    SetUpRun();
    motor->SetSnapToLane(false);
    // With snapping off this is 1 unit to the side, not lane 1 at x 3.
    motor->SetTargetLane(1.0f);
    runner->StartMovement();
    Steps(30);
    EXPECT_NEAR(Position().x, 1.0f, 1e-4f);
    motor->SetSnapToLane(true);
    EXPECT_EQ(motor->targetLane(), 0.0f) << "nearest lane to x 1 with lanes 3 apart";
    EXPECT_EQ(motor->lastLane(), 1);
}

TEST_F(TrackFollowing, SteeringFacesThePathAndEffectiveDistanceCountsFromTheTutorialEnd) {
    SetUpRun();
    runner->SetCurrentSpeed(10.0f);
    runner->StartMovement();
    Steps(5);
    const Vector3 forward = runner->transform().forward();
    EXPECT_NEAR(forward.z, 1.0f, 1e-4f);
    // Moves the zero point of the effective distance to here; the next five steps add 5 * 0.2 = 1.
    runner->SetTutorialDistance();
    Steps(5);
    EXPECT_NEAR(runner->efectiveDistance(), 1.0f, 1e-4f);
}

// A wall across the lanes holds the body: the distance stays with it instead of running on, and
// once the wall is gone the body goes on from where it stood, a step at a time. A distance set
// from outside (a runner placed further on) is still reached in one step.
TEST_F(TrackFollowing, ABlockedBodyHoldsItsDistanceAndGoesOnFromWhereItStoodOnceReleased) {
    SetUpRun();
    engine::GameObject* wall = Box("Wall", {0.0f, 1.0f, 6.0f}, {9.0f, 2.0f, 0.4f});
    runner->SetCurrentSpeed(10.0f);
    runner->StartMovement();
    // Long enough to cover 12 units if nothing were in the way; the wall's near face is at 5.8.
    Steps(60);
    const float held = Position().z;
    EXPECT_NEAR(held, 6.0f - 0.2f - 0.4f, 0.05f) << "the capsule against the wall";
    EXPECT_LT(runner->currentDistance() - held, 2.0f * 0.2f + 1e-3f) << "at most a step ahead of the body";
    Steps(60);
    EXPECT_NEAR(Position().z, held, 1e-3f);
    EXPECT_LT(runner->currentDistance() - held, 2.0f * 0.2f + 1e-3f);

    world.DestroyImmediate(wall);
    float last = Position().z;
    for (int n = 0; n < 20; ++n) {
        Steps(1);
        // Had the distance run on during the 120 blocked steps it would be near 24, and the body
        // would leap there from about 5.4.
        ASSERT_LT(Position().z - last, 0.2f + 1e-3f) << "no leap after the release, step " << n;
        last = Position().z;
    }
    EXPECT_GT(last, held + 3.0f) << "running on";

    runner->SetCurrentDistance(runner->currentDistance() + 50.0f);
    const float target = runner->currentDistance();
    // The first step brings the body to the new distance and the second adds the usual 0.2.
    Steps(2);
    EXPECT_NEAR(Position().z, target + 0.2f, 1e-2f) << "placed further on, it is there at the next step";
}

}  // namespace

/*
 * Tests a vehicle that waits for the runner, cruises at the runner's speed and, when looping,
 * keeps jumping back to its start until the runner is close enough for it to brake to its stop
 * point. The Vehicle helper fixes the distances, and the tests advance the runner and the cruiser
 * together in steps of 0.02 s. Loop resets are counted through the cruiser's callback, so a test
 * can tell how many came before braking.
 */
#include "track/obstacles/cruiser_vehicle_controller.h"

#include <gtest/gtest.h>

#include "engine/math/animation_curve.h"
#include "track/obstacles/moving_obstacle_fixture.h"
#include "track/registry_fixture.h"

namespace {

// A cruiser at (3, 0, 50) facing down the street that starts when the runner is within 30
// units of it; its stop point lies 20 units ahead of its start.
class Cruiser : public test::MovingObstacleTest {
protected:
    CruiserVehicleController* Vehicle(bool loop) {
        engine::GameObject* object = world.CreateGameObject("Cruiser");
        object->transform().SetPosition({3, 0, 50});
        auto* cruiser = object->AddComponent<CruiserVehicleController>();
        test::SetField(*cruiser, "m_InfiteLoop", loop);
        test::SetField(*cruiser, "m_StartDistance", 30.0f);
        test::SetField(*cruiser, "m_StopDistance", 12.0f);
        // The two lengths play different parts: a loop returns to the start after 10 units, while
        // the final braking run covers 20 and ends at z 70.
        test::SetField(*cruiser, "m_TravelDistance", 20.0f);
        test::SetField(*cruiser, "m_TravelChangePosition", 10.0f);
        // Braking speed in proportion to the distance left within the deceleration distance.
        test::SetField(*cruiser, "m_CurveDeceleration", engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
        cruiser->changePositionCallback().AddListener([this] { ++loops; });
        return cruiser;
    }
    float Z(const CruiserVehicleController& cruiser) const { return cruiser.transform().position().z; }

    int loops = 0;
};

TEST_F(Cruiser, WaitsForTheRunnerThenCruisesAtTheRunnersSpeed) {
    CruiserVehicleController* cruiser = Vehicle(false);
    Steps(20);
    EXPECT_FALSE(cruiser->isMove()) << "the runner is 50 units away";
    motor->StartMovement();
    while (!cruiser->isMove()) Steps(1);
    EXPECT_NEAR(Z(*cruiser), 50.0f, 1e-4f);
    EXPECT_LE(50.0f - runner->transform().position().z, 30.5f);
    // The cruiser is still at z 50 on the step that sets isMove. One further step is taken before
    // measuring, so that the ten measured steps are all full moves of 0.4 units, 4 in total.
    Steps(1);
    const float before = Z(*cruiser);
    Steps(10);
    EXPECT_NEAR(Z(*cruiser) - before, 10 * 20.0f * 0.02f, 1e-3f);
    EXPECT_NEAR(cruiser->transform().position().x, 3.0f, 1e-4f);
}

TEST_F(Cruiser, WithoutLoopingItCruisesOnAndNeverBrakes) {
    CruiserVehicleController* cruiser = Vehicle(false);
    motor->StartMovement();
    // These 400 steps last 8 s. The runner needs about 1 s to come within 30 units, which leaves
    // roughly 7 s at speed 20, enough to carry the cruiser well past z 150 and past its stop point
    // at 70.
    Steps(400);
    EXPECT_FALSE(cruiser->positionate());
    EXPECT_FALSE(cruiser->moveCompleted());
    EXPECT_EQ(loops, 0);
    EXPECT_GT(Z(*cruiser), 150.0f);
}

TEST_F(Cruiser, LoopsBackRaisingTheCallbackAndBrakesOnlyAtAResetWithTheRunnerClose) {
    CruiserVehicleController* cruiser = Vehicle(true);
    motor->StartMovement();
    // The value -1 marks that braking has not been seen yet, since 0 would be a possible loop
    // count. It also makes the checks in the loop run once, on the first braking step.
    int loopsWhenBraking = -1;
    float farthest = 0.0f;
    // The step limit ends the test if the cruiser never completes its move. The ASSERT after the
    // loop then reports that.
    for (int step = 0; step < 600 && !cruiser->moveCompleted(); ++step) {
        Steps(1);
        // Samples taken while braking are left out, because that run goes 20 units and would hide
        // whether the loop turned back at 10.
        if (cruiser->isMove() && !cruiser->positionate()) farthest = std::max(farthest, Z(*cruiser) - 50.0f);
        if (cruiser->positionate() && loopsWhenBraking < 0) {
            loopsWhenBraking = loops;
            EXPECT_NEAR(Z(*cruiser), 50.0f, 1e-4f) << "braking starts at a loop reset";
            EXPECT_LE(50.0f - runner->transform().position().z, 12.5f);
        }
    }
    // The cruiser starts with the runner 30 units away, and both cover 10 units per loop. The
    // first reset finds the runner about 20 away, beyond the stop distance of 12. The second finds
    // it about 10 away, so braking starts with two loops counted.
    EXPECT_GT(loopsWhenBraking, 1) << "earlier resets found the runner farther away";
    EXPECT_LE(farthest, 10.5f) << "looped back after the loop length";
    ASSERT_TRUE(cruiser->moveCompleted());
    EXPECT_EQ(cruiser->transform().position(), cruiser->stopPosition()) << "snapped onto its stop point";
    EXPECT_NEAR(cruiser->stopPosition().z, 70.0f, 1e-4f);
    const int loopsDone = loops;
    Steps(20);
    EXPECT_EQ(cruiser->transform().position(), cruiser->stopPosition());
    EXPECT_EQ(loops, loopsDone);
}

}  // namespace

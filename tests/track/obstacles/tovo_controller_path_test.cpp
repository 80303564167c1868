/*
 * Drives a truck along a chain of four points and checks when it starts, how it tilts and where it
 * stops. The fixture builds the truck, a child object that shows the tilt and the vehicle
 * component, and writes the component's private settings into it by field name. Each test starts
 * the runner's motor, steps the world until the awaited state comes up, and then reads the
 * position or the tilt.
 */
#include "track/obstacles/tovo_controller_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "track/obstacles/moving_obstacle_fixture.h"
#include "track/registry_fixture.h"

namespace {

// A truck at z 50 in the middle lane whose chain goes 10 units straight, changes to the left
// lane (x -3) over the next 10 units of the street, and goes straight on for 20 more. It
// starts when the runner is within 30 units.
class PathVehicle : public test::MovingObstacleTest {
protected:
    PathVehicle() {
        truck = world.CreateGameObject("Truck");
        truck->transform().SetPosition({0, 0, 50});
        body = truck->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        tilt = world.CreateGameObject("Tilt");
        tilt->transform().SetParent(&truck->transform(), false);
        const engine::Vector3 points[] = {{0, 0, 50}, {0, 0, 60}, {-3, 0, 70}, {-3, 0, 90}};
        std::vector<engine::Ref<engine::GameObject>> chain;
        std::vector<float> distances;
        for (const engine::Vector3& at : points) {
            chain.emplace_back(Point("P", at));
            // Measured straight from the first point, not summed along the chain: the third point
            // gets sqrt(9 + 400) = 20.22, while the way through the second point is 20.44 long.
            distances.push_back(engine::Distance(points[0], at));
        }
        vehicle = world.CreateGameObject("Vehicle")->AddComponent<TovoControllerPath>();
        vehicle->SetPoints(chain);
        vehicle->SetPointDistances(distances);
        test::SetField(*vehicle, "m_minDistanceToMove", 30.0f);
        test::SetField(*vehicle, "m_tovoRb", engine::Ref<engine::Rigidbody>(body));
        test::SetField(*vehicle, "m_tovoGo", engine::Ref<engine::GameObject>(tilt));
    }
    // DeltaAngle folds the angle into the range around zero, so a left tilt stored as 355 degrees
    // reads as -5.
    float Yaw() const { return engine::Mathf::DeltaAngle(0.0f, tilt->transform().localEulerAngles().y); }
    engine::Vector3 At() const { return truck->transform().position(); }

    engine::GameObject* truck = nullptr;
    engine::Rigidbody* body = nullptr;
    engine::GameObject* tilt = nullptr;
    TovoControllerPath* vehicle = nullptr;
};

TEST_F(PathVehicle, StartsWhenTheRunnerComesNearAndDrivesAtItsSpeed) {
    Steps(10);
    EXPECT_FALSE(vehicle->isMove());
    EXPECT_FALSE(vehicle->IsMoveTovo());
    motor->StartMovement();
    while (!vehicle->isMove()) Steps(1);
    EXPECT_LT(50.0f - runner->transform().position().z, 30.0f);
    Steps(2);
    const float before = body->transform().position().z;
    Steps(5);
    // Five steps of 0.02 s at speed 20 make 2 units.
    EXPECT_NEAR(body->transform().position().z - before, 5 * 20.0f * 0.02f, 1e-3f);
    // Measured before the physics step moves the body on: one step behind.
    EXPECT_NEAR(body->transform().position().z - 50.0f - vehicle->travelDistance(), 20.0f * 0.02f, 1e-3f);
}

TEST_F(PathVehicle, TiltsLeftWhileChangingLanesAndStraightensOncePastTheTargetsX) {
    motor->StartMovement();
    float mostLeft = 0.0f;
    bool straightened = false;
    while (!vehicle->isStop() && body->transform().position().x > -3.0f) {
        Steps(1);
        // Starts from 0 and takes the minimum, so a tilt to the right would leave it at 0 and fail
        // the check below.
        mostLeft = std::min(mostLeft, Yaw());
    }
    EXPECT_NEAR(mostLeft, -5.0f, 0.2f) << "the default tilt";
    EXPECT_LE(body->transform().position().x, -3.0f + 1e-3f);
    // At 0.4 units a step, 40 steps cover 16 units, which fits into the 20 straight units left
    // before the last point.
    for (int step = 0; step < 40 && !straightened; ++step) {
        const float x = body->transform().position().x;
        Steps(1);
        EXPECT_NEAR(body->transform().position().x, x, 1e-3f) << "drives straight on along its forward axis";
        straightened = std::abs(Yaw()) < 0.1f;
    }
    EXPECT_TRUE(straightened);
}

TEST_F(PathVehicle, PastTheLastPointItDropsItsBodyAndStops) {
    motor->StartMovement();
    for (int step = 0; step < 600 && !vehicle->isStop(); ++step) Steps(1);
    ASSERT_TRUE(vehicle->isStop());
    Steps(1);
    EXPECT_EQ(vehicle->tovoRb(), nullptr) << "its rigid body removed";
    EXPECT_GE(vehicle->travelDistance(), vehicle->pointDistances().back());
    // Read through the truck, because the body that the fixture points to has been removed by now.
    const engine::Vector3 at = At();
    Steps(20);
    EXPECT_EQ(At(), at);
}

TEST_F(PathVehicle, AChainOfOnePointStopsAtOnce) {
    vehicle->SetPoints({vehicle->points().front()});
    vehicle->SetPointDistances({0.0f});
    motor->StartMovement();
    for (int step = 0; step < 200 && !vehicle->isStop(); ++step) Steps(1);
    EXPECT_TRUE(vehicle->isStop());
    // The tolerance is far below one step of 0.4 units, so even a single driven step would fail.
    EXPECT_NEAR(At().z, 50.0f, 1e-4f);
}

}  // namespace

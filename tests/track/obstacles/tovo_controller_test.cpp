/*
 * Checks a vehicle that drives towards the runner and has to reach a given place just as the
 * runner reaches a pivot point. The fixture builds the vehicle with a chosen speed and pivot, and
 * Expected gives the distance at which it should stand for the runner's current distance. The
 * tests let two steps pass for the set-up before they start the motor, since the start distance is
 * worked out from the runner's speed at that moment. After that they change the runner's speed,
 * lose and revive the run, or take away what the set-up needs.
 */
#include "track/obstacles/tovo_controller.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/rigidbody.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "support/log_capture.h"
#include "track/obstacles/coco_controller.h"
#include "track/obstacles/moving_obstacle_fixture.h"

namespace {

// A vehicle of module position (3, 0, 150) with its pivot 100 units down the street; the
// runner starts at distance 0.
class OncomingVehicle : public test::MovingObstacleTest {
protected:
    // A template, so that another vehicle type can go through the same checks. It must derive from
    // TovoController, because ExpectArrival takes that type. Each call also points the shared body
    // at the newest vehicle.
    template <class T = TovoController>
    T* Vehicle(float vehicleSpeed, float pivotZ = 100.0f) {
        engine::GameObject* object = Obstacle("Car", {3, 0, 150}, true);
        auto* vehicle = object->AddComponent<T>();
        vehicle->SetSpeed(vehicleSpeed);
        vehicle->SetPivot(Point("Pivot", {0, 0, pivotZ}));
        body = object->GetComponentInChildren<engine::Rigidbody>();
        return vehicle;
    }
    // Where the vehicle should be when it is to arrive as the runner reaches the pivot.
    float Expected(float vehicleSpeed, float initialSpeed) const {
        // The runner needs (100 - distance) / initialSpeed seconds to the pivot, and the vehicle
        // must stand that many seconds of its own driving beyond 150. At distance 0 with speeds 10
        // and 20 that is 150 + 10 * 100 / 20 = 200.
        return 150.0f + vehicleSpeed * (100.0f - runner->currentDistance()) / initialSpeed;
    }
    engine::Vector3 BodyPosition() const { return body->transform().position(); }

    // Runner 100 units before the pivot at speed 20, vehicle speed 10: the vehicle starts 50
    // units beyond its module position and is there 5 s later.
    void ExpectArrival(const TovoController& vehicle) {
        world.Step(world.time().fixedDeltaTime);
        EXPECT_FALSE(vehicle.initialized()) << "set up one frame after it starts";
        Steps(1);
        ASSERT_TRUE(vehicle.initialized());
        EXPECT_TRUE(body->isKinematic());
        EXPECT_FLOAT_EQ(vehicle.distance(), 200.0f);
        motor->StartMovement();
        // The vehicle starts one step after the runner, when the runner's velocity is set.
        const float lag = 10.0f * 0.02f;
        for (int second = 1; second <= 5; ++second) {
            Steps(50);
            // Expected reads the runner's present distance, so the comparison follows the run:
            // with the runner at 20 it gives 190, at 100 it gives 150.
            EXPECT_NEAR(vehicle.distance(), Expected(10.0f, 20.0f) + lag, 0.01f) << second << " s";
        }
        EXPECT_NEAR(runner->currentDistance(), 100.0f, 0.5f);
        EXPECT_NEAR(vehicle.distance(), 150.0f, 0.25f) << "at its module position after 5 s";
        // The tolerance of the next check is just over one vehicle step of 0.2 units, so the body
        // may trail the computed distance by one step.
        Steps(1);
        EXPECT_NEAR(BodyPosition().z, vehicle.distance(), 0.25f);
        EXPECT_NEAR(BodyPosition().x, 3.0f, 1e-3f);
        EXPECT_NEAR(body->transform().forward().z, -1.0f, 1e-3f) << "faces the runner";
    }

    engine::Rigidbody* body = nullptr;
};

TEST_F(OncomingVehicle, StartsAheadAndArrivesAtItsModulePositionAsTheRunnerReachesThePivot) {
    ExpectArrival(*Vehicle(10.0f));
}

TEST_F(OncomingVehicle, TheEatingVehicleDrivesAsAnyOther) { ExpectArrival(*Vehicle<CocoController>(10.0f)); }

TEST_F(OncomingVehicle, KeepsTheRunnersSpeedRatio) {
    TovoController* vehicle = Vehicle(10.0f);
    // The set-up must be over while the runner's speed is still 20, because that speed fixes the
    // ratio 10 / 20 used by the cases below.
    Steps(2);
    motor->StartMovement();
    Steps(2);
    struct Case {
        float runnerSpeed;
        float perStep;
    };
    // With the ratio of one half, a runner at 40 gives a vehicle speed of 20, or 0.4 units a step,
    // and a runner at 10 gives 0.1.
    const Case cases[] = {{20.0f, 10.0f * 0.02f}, {40.0f, 20.0f * 0.02f}, {10.0f, 5.0f * 0.02f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runnerSpeed);
        speed->value = c.runnerSpeed;
        // One step lets the new speed take effect before the measurement begins.
        Steps(1);
        const float before = vehicle->distance();
        Steps(10);
        EXPECT_NEAR(before - vehicle->distance(), 10.0f * c.perStep, 1e-3f);
    }
}

TEST_F(OncomingVehicle, StandsStillWhileTheRunnerDoes) {
    TovoController* vehicle = Vehicle(10.0f);
    Steps(2);
    ASSERT_TRUE(vehicle->initialized());
    Steps(20);
    EXPECT_FLOAT_EQ(vehicle->distance(), 200.0f) << "the runner has not started";
    EXPECT_NEAR(BodyPosition().z, 200.0f, 1e-3f) << "moved to its start all the same";
}

TEST_F(OncomingVehicle, ALostRunFreezesItAndAReviveDrivesItOnFromWhereItStood) {
    TovoController* vehicle = Vehicle(10.0f);
    Steps(2);
    motor->StartMovement();
    Steps(10);
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::Lose);
    EXPECT_FALSE(vehicle->active());
    const float stood = vehicle->distance();
    const engine::Vector3 at = BodyPosition();
    Steps(25);
    EXPECT_FLOAT_EQ(vehicle->distance(), stood);
    EXPECT_EQ(BodyPosition(), at);
    Messenger::Broadcast<ReviveType>(TovoEvent::GameStateEvents::Revive, ReviveType::Coins);
    EXPECT_TRUE(vehicle->active());
    Steps(10);
    // Ten steps of 0.2 units make 2 units counted from where it stood, so the frozen time is not
    // made up for.
    EXPECT_NEAR(stood - vehicle->distance(), 10.0f * 10.0f * 0.02f, 1e-3f);
}

TEST_F(OncomingVehicle, AParkedVehicleNeverSetsUpAndIgnoresTheRunState) {
    TovoController* vehicle = Vehicle(0.0f);
    const engine::Vector3 at = BodyPosition();
    Steps(2);
    EXPECT_TRUE(body->isKinematic()) << "made kinematic all the same";
    EXPECT_FALSE(vehicle->initialized());
    motor->StartMovement();
    Messenger::Broadcast<>(TovoEvent::GameStateEvents::Lose);
    // A revive makes a lost vehicle active again in the test above, so this pair of messages would
    // show whether a parked one listens.
    Messenger::Broadcast<ReviveType>(TovoEvent::GameStateEvents::Revive, ReviveType::Coins);
    Steps(10);
    EXPECT_FALSE(vehicle->active());
    EXPECT_EQ(BodyPosition(), at);
}

TEST_F(OncomingVehicle, StaysUninitialisedWithALogWhenItCannotSetUp) {
    struct Case {
        const char* name;
        float pivotX;
        float runnerSpeed;
        const char* log;
    };
    const Case cases[] = {
        {"no floor under the pivot", 400.0f, 20.0f, "Couldn't initialize TovoController for Car, can't find floor!"},
        {"the runner stands still", 0.0f, 0.0f, "TovoController 'Car': the runner stands still at set-up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::LogCapture log;
        speed->value = c.runnerSpeed;
        TovoController* vehicle = Vehicle(10.0f);
        // Moved after the vehicle is built but before the first step, so the set-up already sees
        // the new place.
        vehicle->pivot()->transform().SetPosition({c.pivotX, 0, 100});
        const engine::Vector3 at = BodyPosition();
        Steps(2);
        EXPECT_FALSE(vehicle->initialized());
        EXPECT_TRUE(log.Contains(c.log));
        Steps(5);
        EXPECT_EQ(BodyPosition(), at);
        // A runner speed of 0 would put a division by zero into the start distance, and this
        // catches a result that went wrong that way.
        EXPECT_FALSE(std::isnan(vehicle->distance()));
        // The car goes before the next case builds its own at the same place, and the step after
        // it carries the removal out.
        world.Destroy(&vehicle->gameObject());
        Steps(1);
    }
}

}  // namespace

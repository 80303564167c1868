/*
 * Checks a counter that looks ahead of the runner for moving vehicles, keeps a list of those it
 * has seen, and counts one when the runner has gone past it. RunnerAt places the runner and gives
 * the counter its next look, so the tests call it after each change in the scene. Quantity and
 * watchedCount then show whether a vehicle was noticed, counted or dropped.
 */
#include "run/rules/objectives/dodge_obstacle_objective_counter.h"

#include "objectives_fixture.h"

namespace {

// A straight street of 200 under the runner, a dodge counter looking 30 ahead on the obstacle
// layer for any vehicle.
class DodgeCounter : public test::ObjectivesTest {
protected:
    DodgeCounter() {
        path->AddToPath(Street(200));
        counter = Counter<DodgeObstacleObjectiveCounter>();
        counter->SetCheckLayers(engine::Layers::GetMask("Obstacle"));
        counter->SetCheckDistance(30.0f);
        // Comes last, when the street is laid and the counter has its layers and distance.
        RunnerAt(0.0f);
    }
    DodgeObstacleObjectiveCounter* counter = nullptr;
};

// The car stands at 20. At 19 it is still ahead and stays watched; at 22 it is behind, so it is
// counted, leaves the list and causes the one update.
TEST_F(DodgeCounter, WatchesAnOncomingVehicleAndCountsItOncePassed) {
    Vehicle("Car", {0, 1, 20}, 10.0f);
    RunnerAt(0.0f);
    EXPECT_EQ(counter->watchedCount(), 1u);
    RunnerAt(0.0f);
    EXPECT_EQ(counter->watchedCount(), 1u) << "watched once";
    EXPECT_FLOAT_EQ(counter->quantity(), 0.0f);
    RunnerAt(19.0f);
    EXPECT_FLOAT_EQ(counter->quantity(), 0.0f);
    RunnerAt(22.0f);
    EXPECT_FLOAT_EQ(counter->quantity(), 1.0f);
    EXPECT_EQ(counter->watchedCount(), 0u);
    EXPECT_EQ(updates, 1);
}

TEST_F(DodgeCounter, WatchesOnlyMovingVehiclesInReachThatPassTheCheck) {
    struct Case {
        const char* what;
        const char* name;
        float speed;
        float z;
        const char* check;
        bool watched;
    };
    // The ray is 30 long, so a vehicle at 40 is out of reach. An empty check lets any name
    // through, and otherwise the name has to contain the text in any case.
    const Case cases[] = {
        {"a moving vehicle", "Taxi", 5, 20, "", true},
        {"a parked vehicle", "Taxi", 0, 20, "", false},
        {"beyond the ray", "Taxi", 5, 40, "", false},
        {"a name ignoring case", "Red Taxi", 5, 20, "TAXI", true},
        {"another name", "Bus", 5, 20, "taxi", false},
    };
    for (const Case& c : cases) {
        counter->SetCheck(ObjectiveCheckProperty::Name, c.check);
        ObstacleController* const vehicle = Vehicle(c.name, {0, 1, c.z}, c.speed);
        RunnerAt(0.0f);
        EXPECT_EQ(counter->watchedCount(), c.watched ? 1u : 0u) << c.what;
        // Immediate destruction means the vehicle is gone before the next look. It is then dropped
        // without being counted, which the zero quantity after the loop confirms.
        world.DestroyImmediate(&vehicle->gameObject());
        RunnerAt(0.0f);
        EXPECT_EQ(counter->watchedCount(), 0u) << c.what << ": a destroyed vehicle is dropped";
    }
    EXPECT_FLOAT_EQ(counter->quantity(), 0.0f);
}

// The collider sits on the child and the obstacle and speed on its parent, so the search has to go
// up from whatever the ray hits.
TEST_F(DodgeCounter, FindsTheObstacleOnTheHitColliderParent) {
    engine::GameObject* const car = world.CreateGameObject("Car");
    car->transform().SetPosition({0, 1, 20});
    car->AddComponent<ObstacleController>();
    car->AddComponent<TovoController>()->SetSpeed(3.0f);
    engine::GameObject* const body = Child(*car, "Body", {0, 1, 20});
    body->SetLayer(engine::Layers::NameToLayer("Obstacle"));
    body->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    RunnerAt(0.0f);
    EXPECT_EQ(counter->watchedCount(), 1u);
}

TEST_F(DodgeCounter, LooksOnlyOnItsLayers) {
    // The vehicle is the same as in the first test, so the changed mask alone keeps it unseen.
    counter->SetCheckLayers(engine::Layers::GetMask("Default"));
    Vehicle("Car", {0, 1, 20}, 10.0f);
    RunnerAt(0.0f);
    EXPECT_EQ(counter->watchedCount(), 0u);
}

TEST_F(DodgeCounter, StopsWithoutARunner) {
    Vehicle("Car", {0, 1, 20}, 10.0f);
    RunnerAt(0.0f);
    // Without a runner the counter leaves its list alone: the car is neither counted as passed nor
    // dropped, so one stays watched.
    world.DestroyImmediate(&rules->runner->gameObject());
    world.Step();
    EXPECT_EQ(counter->watchedCount(), 1u);
    EXPECT_FLOAT_EQ(counter->quantity(), 0.0f);
}

}  // namespace

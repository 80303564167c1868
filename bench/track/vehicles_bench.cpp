/*
 * Measures a physics frame with a moving runner, once with 50 oncoming vehicles and once with
 * none. VehicleScene extends the runner-on-a-floor scene with a very long street, rules that know
 * the runner, and the vehicles, then sets everything moving before the clock starts. Both
 * benchmarks time the same world step, so the gap between them is the cost of the vehicles.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <string>
#include <vector>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/type_registry.h"
#include "engine/physics/rigidbody.h"
#include "run/rules/game_rules.h"
#include "support/runner_floor_scene.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/tovo_controller.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"

namespace {

constexpr int kVehicles = 50;
// Long enough for many iterations: at a steady speed of 20 the runner needs 5000 units of time to
// reach the end.
constexpr float kStreetLength = 100000.0f;

// Rules that name the scene's runner.
class RunnerRules : public GameRules {
public:
    engine::Ref<ZorvikCharacter> runner;
    // Overridden so that code asking the rules for the character gets the scene's runner;
    // VehicleScene sets the reference before it calls Initialize().
    ZorvikCharacter* character() const override { return runner.Get(); }
};

// The runner moving down one very long straight street, with `vehicles` oncoming vehicles set
// up in the lanes ahead of it.
class VehicleScene : public bench::RunnerFloorScene {
public:
    // The parameter hides the member vector of the same name inside this constructor; Vehicle() is
    // what fills the vector.
    explicit VehicleScene(int vehicles) {
        auto* path = world.CreateGameObject("Path")->AddComponent<PathController>();
        path->AddToPath(Street());
        auto* rules = world.CreateGameObject("Rules")->AddComponent<RunnerRules>();
        rules->runner = runner;
        rules->Initialize();
        runner->SetCurrentSpeed(20.0f);
        for (int i = 0; i < vehicles; ++i) Vehicle(i);
        world.Step(world.time().fixedDeltaTime);
        world.Step(world.time().fixedDeltaTime);
        // The runner starts only after two steps with all objects in place, and one more step
        // follows, so the timed loop begins with the runner already under way.
        runner->StartMovement();
        world.Step(world.time().fixedDeltaTime);
    }

private:
    StreetController* Street() {
        engine::GameObject* object = world.CreateGameObject("Street");
        auto* curve = object->AddComponent<engine::BezierSplineComponent>();
        curve->SetSpline(*engine::BezierSpline::Create(
            {{0, 0, 0}, {0, 0, kStreetLength / 3.0f}, {0, 0, 2.0f * kStreetLength / 3.0f}, {0, 0, kStreetLength}}));
        auto* street = object->AddComponent<StreetController>();
        street->SetPathCurve(curve);
        engine::TypeRegistry::Instance().Get<StreetController>()->FindField("m_streetLength")->set(*street, std::any(kStreetLength));
        // Box() places the floor in world space, centred at half the street's length so that it
        // starts at z = 0. It is then attached to the street, which stands at the origin.
        engine::GameObject* floor = Box({0, -0.1f, kStreetLength / 2.0f}, {9, 0.2f, kStreetLength}, "Floor");
        floor->transform().SetParent(&object->transform(), true);
        return street;
    }
    void Vehicle(int index) {
        // Lanes go round in threes and the cars stand 20 apart from z = 100 on: index 4 is at x =
        // 0, z = 180, and index 49 at x = 0, z = 1080.
        const engine::Vector3 module(static_cast<float>(index % 3 - 1) * 3.0f, 0.0f, 100.0f + 20.0f * static_cast<float>(index));
        engine::GameObject* object = world.CreateGameObject("Car " + std::to_string(index));
        object->transform().SetPosition(module);
        object->AddComponent<ObstacleController>()->SetModulePosition(module);
        engine::GameObject* body = world.CreateGameObject("Body");
        body->transform().SetParent(&object->transform(), false);
        // The rigidbody sits on a child while the controllers sit on the car itself; without
        // gravity it is not pulled down.
        body->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        TovoController* vehicle = object->AddComponent<TovoController>();
        vehicle->SetSpeed(10.0f);
        vehicles.push_back(vehicle);
    }

public:
    std::vector<TovoController*> vehicles;
};

// One frame of one physics step with the runner and kVehicles oncoming vehicles driving.
void BM_FiftyOncomingVehiclesOnePhysicsStep(benchmark::State& state) {
    VehicleScene scene(kVehicles);
    for (auto _ : state) scene.world.Step(scene.world.time().fixedDeltaTime);
    int active = 0;
    // Counted once after the loop, so the figure describes the end of the run; below 50, the last
    // frames had fewer active vehicles than the first.
    for (const TovoController* vehicle : scene.vehicles) active += vehicle->active() ? 1 : 0;
    state.counters["active"] = active;
}
BENCHMARK(BM_FiftyOncomingVehiclesOnePhysicsStep)->Unit(benchmark::kMicrosecond);

// The same frame without vehicles: the runner's share of the figure above.
void BM_RunnerAloneOnePhysicsStep(benchmark::State& state) {
    // Zero skips only the Vehicle() calls; street, rules, runner and the warm-up steps stay the
    // same, which keeps the two figures comparable.
    VehicleScene scene(0);
    for (auto _ : state) scene.world.Step(scene.world.time().fixedDeltaTime);
}
BENCHMARK(BM_RunnerAloneOnePhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

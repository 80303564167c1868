/*
 * Times one LateUpdate of two objective counters, each watching 200 objects that the runner has
 * not reached. ObjectiveScene supplies a straight path, a runner and rules that hand that runner
 * out. Each benchmark adds its counter, steps the world, feeds it objects in the way that counter
 * picks them up, and checks the watched count before measuring. MeasureFrames then calls the
 * counter directly without stepping the world, so the runner does not advance and the frames
 * repeat the same situation.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/register_engine_types.h"
#include "engine/resources/resources.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/register_types.h"
#include "run/register_types.h"
#include "run/rules/game_rules.h"
#include "run/rules/objectives/dodge_obstacle_objective_counter.h"
#include "run/rules/objectives/pass_obstacle_objetive_counter.h"
#include "run/runner/zorvik_character.h"
#include "support/allocation_counter.h"
#include "testing/register_testing_types.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "track/obstacles/tovo_controller.h"
#include "track/path/path_controller.h"
#include "track/register_types.h"
#include "track/street/street_controller.h"

namespace {

// Keep this a multiple of 10: the pass-obstacle benchmark builds kWatched / 10 modules of 10
// obstacles, so 205 would give only 200 and fail its count check.
constexpr int kWatched = 200;
constexpr float kStreetLength = 100.0f;
// Four streets of 100 make a path of 400, which leaves room for the farthest object of Ahead, at z
// = 100 + 199 = 299.
constexpr int kStreets = 4;

// Replaces the character lookup of the base rules with a plain pointer that the scene fills in;
// until then character() returns null.
class RunnerRules : public GameRules {
public:
    ZorvikCharacter* runner = nullptr;
    ZorvikCharacter* character() const override { return runner; }
};

// A path of four straight streets of 100 with floors, rules and their runner at the start.
class ObjectiveScene {
public:
    ObjectiveScene() {
        engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        RegisterTrackTypes();
        RegisterRunTypes();
        RegisterTestingTypes();
        path = world.CreateGameObject("Path")->AddComponent<PathController>();
        for (int i = 0; i < kStreets; ++i) path->AddToPath(Street());
        rules = world.CreateGameObject("Rules")->AddComponent<RunnerRules>();
        const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        // The runner is handed to the rules before the first world step, so components running in
        // that step already find it through character().
        rules->runner = world.Instantiate(*source)->GetComponent<ZorvikCharacter>();
        world.Step();
    }

    StreetController* Street() {
        engine::GameObject* object = world.CreateGameObject("Street");
        auto* curve = object->AddComponent<engine::BezierSplineComponent>();
        // Control points at equal thirds (0, 33.3, 66.7 and 100) make position along z
        // proportional to the curve parameter.
        curve->SetSpline(*engine::BezierSpline::Create(
            {{0, 0, 0}, {0, 0, kStreetLength / 3.0f}, {0, 0, 2.0f * kStreetLength / 3.0f}, {0, 0, kStreetLength}}));
        auto* street = object->AddComponent<StreetController>();
        street->SetPathCurve(curve);
        // The street's length is stored apart from its curve, so both are built from the same
        // constant.
        engine::TypeRegistry::Instance().Get<StreetController>()->FindField("m_streetLength")->set(*street, std::any(kStreetLength));
        engine::GameObject* floor = world.CreateGameObject("Floor");
        floor->SetLayer(engine::Layers::NameToLayer("Floor"));
        floor->transform().SetParent(&object->transform(), false);
        auto* box = floor->AddComponent<engine::BoxCollider>();
        box->SetSize({6.0f, 0.2f, kStreetLength});
        // The floor object stays at the street's origin and the collider is shifted instead: its
        // top lies at y = 0 and it covers z from 0 to 100.
        box->SetCenter({0.0f, -0.1f, kStreetLength / 2.0f});
        return street;
    }
    // Obstacle i well ahead of the runner, beside its line.
    static engine::Vector3 Ahead(int i) { return {-2.5f, 1.0f, 100.0f + static_cast<float>(i)}; }

    engine::World world;
    PathController* path = nullptr;
    RunnerRules* rules = nullptr;
};

// Works with any counter type that has LateUpdate and watchedCount. The watched figure is read
// after the loop, so it also shows whether the counter still held its objects at the end.
template <class Counter>
void MeasureFrames(benchmark::State& state, Counter& counter) {
    const std::size_t before = bench::Allocations();
    for (auto _ : state) counter.LateUpdate();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["watched"] = static_cast<double>(counter.watchedCount());
}

// A dodge counter watching 200 oncoming vehicles still ahead of the runner: one frame finds each
// one's path distance and casts the ray ahead.
void BM_DodgeCounterWithTwoHundredVehicles(benchmark::State& state) {
    ObjectiveScene scene;
    engine::World& world = scene.world;
    auto* counter = world.CreateGameObject("Counter")->AddComponent<DodgeObstacleObjectiveCounter>();
    counter->SetCheckLayers(engine::Layers::GetMask("Obstacle"));
    counter->SetCheckDistance(30.0f);
    // Gives the counter a step with its layers and distance already set, before the first car
    // appears.
    world.Step();
    for (int i = 0; i < kWatched; ++i) {
        engine::GameObject* car = world.CreateGameObject("Car");
        car->SetLayer(engine::Layers::NameToLayer("Obstacle"));
        // At z = 10 the car is well inside the check distance of 30 set above.
        car->transform().SetPosition({0.0f, 1.0f, 10.0f});
        car->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        car->AddComponent<ObstacleController>();
        car->AddComponent<TovoController>()->SetSpeed(10.0f);
        // Picked up by the ray where it stands, then moved out of its way.
        world.Step();
        // Done before the next car is created, so only one car at a time stands at the pick-up
        // spot. Car 0 goes to z = 100 and car 199 to z = 299, one unit apart.
        car->transform().SetPosition(ObjectiveScene::Ahead(i));
    }
    world.Step();
    // SkipWithError does not leave the function, but the timed loop in MeasureFrames then runs no
    // iterations, so a wrong setup yields an error and not a misleading time.
    if (counter->watchedCount() != kWatched) state.SkipWithError("not every vehicle is watched");
    MeasureFrames(state, *counter);
}
BENCHMARK(BM_DodgeCounterWithTwoHundredVehicles);

// A pass-obstacle counter watching 200 obstacles of spawned modules ahead of the runner: one
// frame checks the nearest.
void BM_PassObstacleCounterWithTwoHundredObstacles(benchmark::State& state) {
    ObjectiveScene scene;
    engine::World& world = scene.world;
    auto* counter = world.CreateGameObject("Counter")->AddComponent<PassObstacleObjetiveCounter>();
    // The counter exists and has had a step before the first broadcast; an event sent earlier
    // would find no counter to hear it.
    world.Step();
    for (int m = 0; m < kWatched / 10; ++m) {
        auto* module = world.CreateGameObject("Module")->AddComponent<ObstacleModule>();
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* obstacle = world.CreateGameObject("Obstacle");
            obstacle->transform().SetParent(&module->transform(), false);
            // A world position, set after parenting, so the module's own place does not matter.
            // The index runs on across modules: module 3, obstacle 4 gives 34 and z = 134.
            obstacle->transform().SetPosition(ObjectiveScene::Ahead(m * 10 + i));
        }
        // Sent once per module and only after its ten obstacles are attached and placed, so a
        // listener sees the module complete.
        Messenger::Broadcast<ObstacleModule*>(TovoEvent::SpawnerEvents::ObstacleSpawned, module);
    }
    world.Step();
    if (counter->watchedCount() != kWatched) state.SkipWithError("not every obstacle is watched");
    MeasureFrames(state, *counter);
}
BENCHMARK(BM_PassObstacleCounterWithTwoHundredObstacles);

}  // namespace

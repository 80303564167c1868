/*
 * Times the camera rig's physics step, the monkey's frame update and a pair of raycasts on their
 * own. Each benchmark builds a fresh RunWithCamera, whose constructor registers types, lays the
 * path, links rig and monkey to the runner and steps the world a few times. The timed loops then
 * call one method, or the raycasts, directly and never step the world, so the runner stays where
 * the setup left it and no other component adds to the time. Allocations are the difference of a
 * running count taken around the loop.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <limits>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "run/camera/camera_controller.h"
#include "run/kinematics/monkey_controller.h"
#include "run/register_types.h"
#include "run/runner/zorvik_character.h"
#include "support/allocation_counter.h"
#include "testing/register_testing_types.h"
#include "track/path/path_controller.h"
#include "track/register_types.h"
#include "track/street/street_controller.h"

namespace {

// A 1 km path of twenty streets with 300 colliders beside the lanes, the runner template on it
// 100 units in, the scene's camera rig following it and the monkey chasing it.
class RunWithCamera {
public:
    // Registration comes first, because the components, the templates and the field lookups by
    // name below all work with registered types.
    RunWithCamera() {
        engine::RegisterPhysicsTypes();
        RegisterTrackTypes();
        RegisterRunTypes();
        RegisterTestingTypes();
        auto* path = world.CreateGameObject("Path")->AddComponent<PathController>();
        for (int i = 0; i < 20; ++i) path->AddToPath(Street(50.0f));
        for (int i = 0; i < 280; ++i) {
            const float side = i % 2 == 0 ? -8.0f : 8.0f;
            Box({side, 1.0f, 3.5f * static_cast<float>(i)}, {1.0f, 2.0f, 1.0f}, "Obstacle");
        }
        runner = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Runner/Runner"))->GetComponent<ZorvikCharacter>();
        rig = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Camera/RunCameraRig"))->GetComponent<CameraController>();
        monkey = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Kinematics/Monkey"))->GetComponent<MonkeyController>();
        monkey->gameObject().SetActive(true);
        // Set by name through the type registry before FallowTarget runs below. std::any keeps the
        // exact type, so the value is passed as a float.
        engine::TypeRegistry::Instance().Get<MonkeyController>()->FindField("m_FallowTime")->set(
            *monkey, std::any(std::numeric_limits<float>::max()));
        world.Step(world.time().fixedDeltaTime);
        // Distance and position belong together: the streets run straight along z, so 100 units
        // along the path is z = 100, where the third 50-unit street begins. Change one and the
        // other has to follow.
        runner->SetCurrentDistance(100.0f);
        runner->transform().SetPosition({0.0f, 0.02f, 100.0f});
        runner->SetCurrentSpeed(10.0f);
        rig->Initialize(runner, nullptr);
        monkey->SetTarget(runner);
        monkey->FallowTarget();
        // Gives the newly linked rig and monkey their first steps here, outside the timed loops.
        for (int i = 0; i < 5; ++i) world.Step(world.time().fixedDeltaTime);
    }

    engine::World world;
    ZorvikCharacter* runner = nullptr;
    CameraController* rig = nullptr;
    MonkeyController* monkey = nullptr;

private:
    StreetController* Street(float length) {
        engine::GameObject* object = world.CreateGameObject("street");
        auto* curve = object->AddComponent<engine::BezierSplineComponent>();
        // Four control points in line at equal thirds make z grow evenly with the curve parameter.
        // For length 50 they lie at 0, 16.7, 33.3 and 50, and parameter 0.5 gives z = 25.
        curve->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, length / 3}, {0, 0, 2 * length / 3}, {0, 0, length}}));
        auto* street = object->AddComponent<StreetController>();
        street->SetPathCurve(curve);
        engine::TypeRegistry::Instance().Get<StreetController>()->FindField("m_streetLength")->set(*street, std::any(length));
        // The floor's top face lies at y = -0.1 + 0.2 / 2 = 0, and centring it at half the length
        // makes it span the street from 0 to length.
        Box({0.0f, -0.1f, length / 2.0f}, {9.0f, 0.2f, length}, "Floor", &object->transform());
        return street;
    }
    // The centre is local to the parent when one is given and a world position otherwise, so the
    // parent is set before the position.
    void Box(const engine::Vector3& center, const engine::Vector3& size, const char* layer,
             engine::Transform* parent = nullptr) {
        engine::GameObject* object = world.CreateGameObject("box");
        object->SetLayer(engine::Layers::NameToLayer(layer));
        if (parent) object->transform().SetParent(parent, false);
        object->transform().SetLocalPosition(center);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
    }
};

// The caller reads before after its setup, right ahead of the loop, or the scene's own allocations
// would count. The difference is divided by the iterations: 500 allocations in 1000 iterations
// show as 0.5.
void ReportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

// One physics step of the camera rig following the runner, with its floor and ceiling probes.
void BM_CameraStep(benchmark::State& state) {
    RunWithCamera run;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) run.rig->FixedUpdate();
    ReportAllocations(state, before);
}
BENCHMARK(BM_CameraStep);

// The two probes of a camera step alone: subtract from BM_CameraStep for the camera's own cost.
void BM_CameraProbes(benchmark::State& state) {
    RunWithCamera run;
    engine::Physics& physics = run.world.physics();
    const engine::Vector3 at = run.runner->transform().position();
    engine::RaycastHit hit;
    for (auto _ : state) {
        // Starts 0.2 above the runner's position and reaches 0.8 down, so it ends 0.6 below it;
        // triggers are ignored. DoNotOptimize keeps the unused result from letting the compiler
        // drop work.
        benchmark::DoNotOptimize(physics.Raycast(at + engine::Vec3::up * 0.2f, -engine::Vec3::up, hit, 0.8f, 256,
                                                 engine::QueryTriggerInteraction::Ignore));
        // Starts 0.2 below the position and ends 3.8 above it; here triggers count as hits.
        benchmark::DoNotOptimize(physics.Raycast(at - engine::Vec3::up * 0.2f, engine::Vec3::up, hit, 4.0f, 1280,
                                                 engine::QueryTriggerInteraction::Collide));
    }
}
BENCHMARK(BM_CameraProbes);

// One frame of the chasing monkey: pace, copies of the runner's actions and the queue.
void BM_MonkeyFrame(benchmark::State& state) {
    RunWithCamera run;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) run.monkey->Update();
    ReportAllocations(state, before);
}
BENCHMARK(BM_MonkeyFrame);

}  // namespace

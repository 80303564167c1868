/*
 * Times the runner's physics step on a long path, the same scene without a runner, the handling of
 * a collision with eight contacts, and a chain of speed delegates. KilometreRun builds the scene,
 * takes physics out of the world's stepping and moves the runner itself in Step. Comparing the
 * runs with and without a runner gives the runner's share. The contact benchmark calls the runner
 * directly, and the delegate chain needs only an empty world with a few small components.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "run/register_types.h"
#include "testing/register_testing_types.h"
#include "run/runner/zorvik_character.h"
#include "support/allocation_counter.h"
#include "track/path/path_controller.h"
#include "track/register_types.h"
#include "track/street/street_controller.h"

namespace {

// Time used to move the body by hand in KilometreRun::Step, while the world advances by its own
// fixedDeltaTime. The two have to agree, or the body would cover a different distance than the
// world's time implies.
constexpr float kStep = 0.02f;

// A 1 km path of twenty 50-unit streets with 300 colliders (floors and obstacle boxes beside
// the lanes) and the runner template moving on it at 10 units per second.
class KilometreRun {
public:
    // Without a runner the path, floors and boxes are still built the same way, which keeps the
    // two step benchmarks comparable.
    explicit KilometreRun(bool withRunner = true) {
        engine::RegisterPhysicsTypes();
        RegisterTrackTypes();
        RegisterRunTypes();
        RegisterTestingTypes();
        path = world.CreateGameObject("Path")->AddComponent<PathController>();
        for (int i = 0; i < 20; ++i) path->AddToPath(Street(50.0f));
        for (int i = 0; i < 280; ++i) {
            // Boxes alternate sides at x = -8 and 8, outside the floor's half width of 4.5, and
            // the last one stands at z = 3.5 * 279 = 976.5.
            const float side = i % 2 == 0 ? -8.0f : 8.0f;
            Box("Obstacle", {side, 1.0f, 3.5f * static_cast<float>(i)}, {1.0f, 2.0f, 1.0f}, "Obstacle");
        }
        if (withRunner) {
            const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Runner/Runner");
            runner = world.Instantiate(*source)->GetComponent<ZorvikCharacter>();
            runner->SetCurrentSpeed(10.0f);
        }
        // One full step with physics still in the world, before it is removed below. Removal ends
        // only its stepping: the benchmark still reaches it through world.physics().
        world.Step(world.time().fixedDeltaTime);
        // Bullet's own stepping is left out: the bench moves the body by its velocity itself.
        world.RemoveSystem(world.physics());
        if (runner) runner->StartMovement();
        // Warm-up through the same Step that is timed later, so first-frame work stays out of the
        // figures.
        for (int i = 0; i < 10; ++i) Step();
    }

    // Steps the world first, then moves the body by the velocity the runner has after that step.
    // At 10 units per second this is 10 * 0.02 = 0.2 units a step.
    void Step() {
        world.Step(world.time().fixedDeltaTime);
        if (!runner) return;
        engine::Transform& body = runner->transform();
        body.SetPosition(body.position() + runner->motor()->rigidbody()->velocity() * kStep);
        // Wraps the runner back 100 units before the path ends, so a benchmark can run any number
        // of iterations; at 0.2 units a step that is about every 4500 steps. Distance and position
        // are reset together while movement is stopped, so they agree when it starts again.
        if (runner->currentDistance() > 900.0f) {
            runner->StopMovement();
            runner->SetCurrentDistance(0.0f);
            body.SetPosition({0.0f, 0.02f, 0.0f});
            runner->StartMovement();
        }
    }

    engine::World world;
    PathController* path = nullptr;
    // Null when built without a runner; Step checks for that, and other users need the default
    // constructor argument.
    ZorvikCharacter* runner = nullptr;

private:
    StreetController* Street(float length) {
        engine::GameObject* object = world.CreateGameObject("street");
        auto* curve = object->AddComponent<engine::BezierSplineComponent>();
        // Control points at equal thirds make z proportional to the curve parameter, so a 50-unit
        // street reaches z = 25 at parameter 0.5.
        curve->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, length / 3}, {0, 0, 2 * length / 3}, {0, 0, length}}));
        auto* street = object->AddComponent<StreetController>();
        street->SetPathCurve(curve);
        engine::TypeRegistry::Instance().Get<StreetController>()->FindField("m_streetLength")->set(*street, std::any(length));
        Box("Floor", {0.0f, -0.1f, length / 2.0f}, {9.0f, 0.2f, length}, "Floor", &object->transform());
        return street;
    }

    // The name matters: the contact benchmark looks up a box by the name Obstacle, while floors
    // are named Floor.
    void Box(const char* name, const engine::Vector3& center, const engine::Vector3& size, const char* layer,
             engine::Transform* parent = nullptr) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->SetLayer(engine::Layers::NameToLayer(layer));
        if (parent) object->transform().SetParent(parent, false);
        object->transform().SetLocalPosition(center);
        object->AddComponent<engine::BoxCollider>()->SetSize(size);
    }
};

// A whole frame of one physics step: the runner's step and both routines, plus the world's own
// cost of the scene (hooks of every component, and with arg 1 the query-time sync of the 300
// colliders that the ground probe triggers). Arg 0 leaves the sync to the physics step, as the
// game's physics step does it anyway.
void BM_RunnerStep(benchmark::State& state) {
    KilometreRun run;
    run.world.physics().SetAutoSyncTransforms(state.range(0) != 0);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) run.Step();
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RunnerStep)->Arg(0)->Arg(1);

// The same frame without a runner: the world's share of BM_RunnerStep.
void BM_SceneStepWithoutRunner(benchmark::State& state) {
    // Step returns right after the world step here, since there is no body to move.
    KilometreRun run(false);
    for (auto _ : state) run.Step();
}
BENCHMARK(BM_SceneStepWithoutRunner);

// One collision with eight contacts against the same box, handed to the runner by hand. The time
// includes the runner's FixedUpdate, which precedes each collision.
void BM_ClassifyEightContacts(benchmark::State& state) {
    KilometreRun run;
    engine::Collision collision;
    engine::BoxCollider* other = run.world.Find("Obstacle")->GetComponent<engine::BoxCollider>();
    for (int i = 0; i < 8; ++i) {
        engine::ContactPoint contact;
        // Seven contacts face straight back along the path and the last one faces sideways, so
        // both directions occur in one collision.
        contact.normal = i == 7 ? engine::Vector3(-1, 0, 0) : engine::Vector3(0, 0, -1);
        contact.otherCollider = other;
        collision.contacts.push_back(contact);
    }
    collision.collider = other;
    // This velocity points into both kinds of contact: its dot product is -10 with the normal (0,
    // 0, -1) and -1 with (-1, 0, 0).
    run.runner->motor()->SetVelocity({1.0f, 0.0f, 10.0f});
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        run.runner->FixedUpdate();  // a new physics step
        run.runner->OnCollisionEnter(collision);
    }
    state.counters["allocs/op"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClassifyEightContacts);

// Owner for the delegate entries. With the default value of 1, Apply costs a multiplication but
// leaves the speed unchanged.
class Scale : public engine::Component {
    ENGINE_COMPONENT(Scale)
public:
    float value = 1.0f;
    void Apply(float& speed) const { speed *= value; }
    // Ignores the incoming speed, so the chain's result does not depend on the previous iteration.
    void Overwrite(float& speed) const { speed = 10.0f; }
};

// Calls a chain of one Overwrite and five Apply entries, each bound to its own component. The same
// speed variable goes back in every time: it starts at 0, Overwrite makes it 10, and five
// multiplications by 1 keep it there. With Apply entries alone it would stay 0.
void BM_SixEntrySpeedChain(benchmark::State& state) {
    engine::World world;
    std::vector<Scale*> owners;
    GetSpeedMultiplierDelegate chain;
    for (int i = 0; i < 6; ++i) {
        Scale* owner = world.CreateGameObject("owner")->AddComponent<Scale>();
        chain += i == 0 ? SpeedMultiplierEntry::Bind<&Scale::Overwrite>(owner) : SpeedMultiplierEntry::Bind<&Scale::Apply>(owner);
    }
    float speed = 0.0f;
    for (auto _ : state) {
        chain(speed);
        benchmark::DoNotOptimize(speed);
    }
}
BENCHMARK(BM_SixEntrySpeedChain);

}  // namespace

/*
 * Times the basic costs of the engine's world: updating many components, running coroutines and
 * copying a template. Each benchmark keeps its world the same size between iterations, since
 * leftovers from one would slow the next.
 */
#include <benchmark/benchmark.h>


#include "engine/core/component.h"
#include "engine/core/object_api.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "support/allocation_counter.h"

namespace {

// An update that does no work of its own, so a frame's time shows the cost of reaching the
// components. The clobber keeps the call from being optimized away.
class EmptyUpdate : public engine::Component {
    ENGINE_COMPONENT(EmptyUpdate)
public:
    void Update() override { benchmark::ClobberMemory(); }
};

// Carries one plain value and one object reference, both described to the type registry, so a
// copied template has fields of both kinds.
class Marker : public engine::Component {
    ENGINE_COMPONENT(Marker)
public:
    float value = 0.0f;
    engine::Ref<engine::GameObject> link;
    static void Describe(engine::TypeBuilder<Marker>& type) { type.Field("value", &Marker::value).Field("link", &Marker::link); }
};

// Divide by 10000 for the cost of one component: a frame of 50 microseconds means 5 nanoseconds
// each.
void BM_FrameWith10000EmptyUpdates(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < 10000; ++i) world.CreateGameObject("o")->AddComponent<EmptyUpdate>();
    world.StepFrames(3);  // warm: starts done, lists sized
    const long long before = bench::Allocations();
    for (auto _ : state) world.Step();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FrameWith10000EmptyUpdates)->Unit(benchmark::kMicrosecond);

// Suspends once and then ends, so the step that follows its start can finish it.
engine::Routine ShortRoutine() { co_await engine::WaitForNextFrame(); }

void BM_Start1000RoutinesAndFinishThem(benchmark::State& state) {
    engine::World world;
    auto* owner = world.CreateGameObject("owner")->AddComponent<EmptyUpdate>();
    world.Step();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) owner->StartCoroutine(ShortRoutine());
        world.Step();
    }
}
BENCHMARK(BM_Start1000RoutinesAndFinishThem)->Unit(benchmark::kMicrosecond);

void BM_Instantiate20ObjectTemplate(benchmark::State& state) {
    engine::RegisterComponent<Marker>();
    engine::World world;
    engine::GameObject* root = world.CreateTemplateObject("root");
    root->AddComponent<Marker>();
    // Nineteen children and the root make the 20 objects. Each child's link points back to the
    // root, inside the template being copied.
    for (int i = 1; i < 20; ++i) {
        engine::GameObject* child = world.CreateTemplateObject("child");
        child->transform().SetParent(&root->transform(), false);
        child->AddComponent<Marker>()->link = root;
    }
    for (auto _ : state) {
        engine::GameObject* copy = engine::Instantiate(*root);
        benchmark::DoNotOptimize(copy);
        // Destroying the copy is kept out of the time, but it must happen, or the world would grow
        // by 20 objects per iteration.
        state.PauseTiming();
        world.DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Instantiate20ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

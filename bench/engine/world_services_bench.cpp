#include <benchmark/benchmark.h>

#include "engine/core/random.h"
#include "engine/core/service_registry.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace {

class IProbe {
public:
    virtual int Value() const = 0;

protected:
    ~IProbe() = default;
};

class Probe final : public IProbe {
public:
    int Value() const override { return 1; }
};

// A typed slot lookup in the current world's registry.
void BM_ServiceLookup(benchmark::State& state) {
    engine::World world;
    Probe probe;
    const auto installed = world.services().Install<IProbe>(probe);
    for (auto _ : state) {
        IProbe* found = engine::Services().Find<IProbe>();
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_ServiceLookup);

// The same draw through the static facade (current world) and on the stream directly: the
// difference is what reaching the current world costs.
void BM_RandomThroughCurrentWorld(benchmark::State& state) {
    engine::World world;
    const engine::World::Scope scope(world);
    for (auto _ : state) benchmark::DoNotOptimize(engine::Random::value());
}
BENCHMARK(BM_RandomThroughCurrentWorld);

void BM_RandomOnTheStream(benchmark::State& state) {
    engine::World world;
    engine::RandomGenerator& random = world.random();
    for (auto _ : state) {
        benchmark::DoNotOptimize(random.value());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RandomOnTheStream);

// A world with its engine systems made and torn down; with 1, its physics (made on first use)
// as well.
void BM_WorldCreateAndDestroy(benchmark::State& state) {
    const bool withPhysics = state.range(0) != 0;
    for (auto _ : state) {
        engine::World world;
        if (withPhysics) benchmark::DoNotOptimize(&world.physics());
        benchmark::DoNotOptimize(&world);
    }
}
BENCHMARK(BM_WorldCreateAndDestroy)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/ads/kx_ads.h"
#include "support/allocation_counter.h"

namespace {

// The ad front-end's own per-frame work: its timer advancing by the frame's scaled time.
void BM_FrontEndUpdate(benchmark::State& state) {
    engine::World world;
    const engine::World::Scope scope(world);
    KxLib::KxAds* ads = world.CreateGameObject("KxAds")->AddComponent<KxLib::KxAds>();
    world.Step();
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        ads->Update();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(ads->schedule().gameTimer());
}
BENCHMARK(BM_FrontEndUpdate);

// A whole frame of a world holding only the front-end, for scale.
void BM_FrameWithTheFrontEnd(benchmark::State& state) {
    engine::World world;
    world.CreateGameObject("KxAds")->AddComponent<KxLib::KxAds>();
    world.Step();
    for (auto _ : state) world.Step();
}
BENCHMARK(BM_FrameWithTheFrontEnd);

}  // namespace

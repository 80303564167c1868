#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "support/allocation_counter.h"

namespace {

// 200 boxes in a 20 x 10 grid on the ground; rays from above, cycling over the grid.
void RaycastAgainst200Boxes(benchmark::State& state, bool autoSync) {
    engine::World world;
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* object = world.CreateGameObject("box");
        object->transform().SetPosition({static_cast<float>(i % 20) * 3.0f, 0.0f, static_cast<float>(i / 20) * 3.0f});
        object->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.0f, 2.0f});
    }
    engine::Physics& physics = world.physics();
    physics.SetAutoSyncTransforms(autoSync);
    physics.SyncTransforms();
    engine::RaycastHit hit;
    int ray = 0;
    int hits = 0;
    physics.Raycast({0, 10, 0}, {0, -1, 0}, hit);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        const float x = static_cast<float>(ray % 20) * 3.0f + 0.5f;
        const float z = static_cast<float>((ray / 20) % 10) * 3.0f + 0.5f;
        hits += physics.Raycast({x, 10.0f, z}, {0.0f, -1.0f, 0.0f}, hit) ? 1 : 0;
        ++ray;
    }
    benchmark::DoNotOptimize(hits);
    state.counters["allocs/ray"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

void BM_RaycastAgainst200Boxes(benchmark::State& state) { RaycastAgainst200Boxes(state, true); }
void BM_RaycastAgainst200BoxesWithoutAutoSync(benchmark::State& state) { RaycastAgainst200Boxes(state, false); }
BENCHMARK(BM_RaycastAgainst200Boxes);
BENCHMARK(BM_RaycastAgainst200BoxesWithoutAutoSync);

}  // namespace

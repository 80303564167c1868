#include <benchmark/benchmark.h>

#include <cstddef>

#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "foundation/register_types.h"
#include "foundation/util/global_pool.h"
#include "foundation/util/pool_object.h"
#include "support/allocation_counter.h"

namespace {

constexpr int kPooled = 500;

// A scene with a pool of 500 coins: every coin but the last in use on one street, so each take
// scans the whole list, and the free coin moves between two streets as the spawner's would.
class CoinScene {
public:
    explicit CoinScene(int inUse) {
        RegisterFoundationTypes();
        m_coin = m_world.CreateTemplateObject("Coin");
        m_coin->AddComponent<PoolObject>();
        m_pools = m_world.CreateGameObject("Pools")->AddComponent<GlobalPool>();
        m_pools->Preinstantiate(m_coin, kPooled);
        for (int i = 0; i < inUse; ++i) Take(*m_streets[0]);
    }

    PoolObject* Take(engine::Transform& street) {
        engine::GameObject* coin = m_pools->GetElement(m_coin, {0.0f, 1.0f, m_z}, engine::Quat::identity, &street, false);
        m_z += 1.0f;
        return coin->GetComponent<PoolObject>();
    }
    // One take onto the next street and its give-back, as a collected coin is.
    void TakeAndGiveBack() {
        m_next = 1 - m_next;
        Take(*m_streets[m_next])->SetIsActive(false);
    }
    int Count() const { return m_pools->FindPool(m_coin)->Count(); }

private:
    engine::World m_world;
    engine::GameObject* m_coin = nullptr;
    GlobalPool* m_pools = nullptr;
    engine::Transform* m_streets[2] = {&m_world.CreateGameObject("Street A")->transform(),
                                       &m_world.CreateGameObject("Street B")->transform()};
    int m_next = 0;
    float m_z = 0.0f;
};

void Run(benchmark::State& state, int inUse) {
    CoinScene scene(inUse);
    for (int i = 0; i < 8; ++i) scene.TakeAndGiveBack();  // warm: lists and queues at size
    const std::size_t before = bench::Allocations();
    for (auto _ : state) scene.TakeAndGiveBack();
    state.counters["allocs_per_iter"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
    state.counters["pooled"] = scene.Count();
}

// The worst case: the only free coin is the last of 500.
void BM_PoolTakeAndGiveBackLastOf500(benchmark::State& state) { Run(state, kPooled - 1); }
BENCHMARK(BM_PoolTakeAndGiveBackLastOf500);

// Every coin free: the scan stops at the first, but each take cancels its coin's pending
// destruction among the 1,000 scheduled for the 500 free coins.
void BM_PoolTakeAndGiveBackAllFree(benchmark::State& state) { Run(state, 0); }
BENCHMARK(BM_PoolTakeAndGiveBackAllFree);

}  // namespace

#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "services/consent/privacy_policy_util.h"
#include "services/launcher/game_launcher.h"
#include "support/allocation_counter.h"

namespace {

// The launcher's own per-frame work while its queue is empty (all of start-up but one frame).
void BM_LauncherIdleUpdate(benchmark::State& state) {
    engine::World world;
    const engine::World::Scope scope(world);
    GameLauncher* launcher = world.CreateGameObject("GameLauncher")->AddComponent<GameLauncher>();
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        launcher->Update();
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LauncherIdleUpdate);

// One job queued and taken by the next frame's update, the path of the fetch completion.
void BM_EnqueueAndRunOne(benchmark::State& state) {
    engine::World world;
    const engine::World::Scope scope(world);
    GameLauncher* launcher = world.CreateGameObject("GameLauncher")->AddComponent<GameLauncher>();
    long ran = 0;
    for (auto _ : state) {
        launcher->EnqueueCallback([&ran] { ++ran; });
        launcher->Update();
    }
    benchmark::DoNotOptimize(ran);
}
BENCHMARK(BM_EnqueueAndRunOne);

// Choosing the privacy-policy address from the built-in table.
void BM_PrivacyPolicyUrlFor(benchmark::State& state) {
    const char* const table =
        R"({"privacy_policy":[{"language":"default","url":"https://services.kelvora.example/ZK2/privacy-policy"},)"
        R"({"language":"japanese","url":"https://services.kelvora.example/zk2/privacy-policy/ja/"}]})";
    for (auto _ : state) {
        const auto urls = PrivacyPolicyUtil::Parse(table);
        benchmark::DoNotOptimize(PrivacyPolicyUtil::UrlFor(*urls, "Japanese"));
    }
}
BENCHMARK(BM_PrivacyPolicyUrlFor);

}  // namespace

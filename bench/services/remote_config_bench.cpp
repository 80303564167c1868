/*
 * Times single remote-configuration reads and counts their allocations: a built-in default read as
 * a double, one read as an integer, and a fetched value. Each benchmark builds a
 * RemoteConfigSetup, returns early if the defaults are absent, and takes its allocation baseline
 * after that check, so setup is not counted.
 */
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/core/service_registry.h"
#include "engine/core/world.h"
#include "platform/remote_config/local_remote_config_service.h"
#include "services/remote_config/firebase_remote_config_manager.h"
#include "services/remote_config/kx_remote_config.h"
#include "support/allocation_counter.h"

namespace {

using bench::Allocations;

// A started app's remote configuration, its log lines silenced: the manager with its built-in defaults installed in a
// stand-in service, and one fetched value active.
class RemoteConfigSetup {
public:
    RemoteConfigSetup()
        : m_previousSink(engine::Log::SetSink([](engine::LogLevel, std::string_view) {})) {
        // The members are built before this body runs, so the service is already installed in the
        // world when the manager is initialized.
        m_manager = FirebaseRemoteConfigManager::Instance();
        m_manager->Initialize({});
        m_world.Step();
        // Overrides one key; the other two keys that are timed keep their built-in defaults.
        m_service.SetServerValues({{"pickups_price_multiplier", "1.25"}});
        m_service.FetchAsync(std::chrono::seconds(0), {});
        m_service.ActivateFetched();
    }
    ~RemoteConfigSetup() { engine::Log::SetSink(std::move(m_previousSink)); }
    RemoteConfigSetup(const RemoteConfigSetup&) = delete;
    RemoteConfigSetup& operator=(const RemoteConfigSetup&) = delete;

    // False (with the benchmark skipped) when the defaults file was not found.
    bool Ready(benchmark::State& state) const {
        // 1.5 is exact in binary, so comparing with == is sound. Changing this default in the data
        // also makes every benchmark here skip.
        if (m_manager->GetValueDouble("product_price_multiplier") == 1.5) return true;
        // SkipWithError does not leave the calling function, so callers must return on false.
        state.SkipWithError("built-in defaults not loaded: run from the source folder or set GAME_DATA_DIR");
        return false;
    }

private:
    // Declared first so that logging is silenced before the service and world are built.
    engine::Log::Sink m_previousSink;
    platform::LocalRemoteConfigService m_service;
    engine::World m_world;
    engine::ServiceRegistry::Scope<platform::RemoteConfigService> m_scope =
        m_world.services().Install<platform::RemoteConfigService>(m_service);
    FirebaseRemoteConfigManager* m_manager = nullptr;
};

// Call after the loop, when iterations() holds the full count to divide by.
void ReportAllocations(benchmark::State& state, const std::size_t before) {
    state.counters["allocs_per_read"] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}

// Read as every price query does: through the manager's accessor.
void BM_GetValueDoubleOfDefaultKey(benchmark::State& state) {
    const RemoteConfigSetup setup;
    if (!setup.Ready(state)) return;
    const std::size_t before = Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(FirebaseRemoteConfigManager::Instance()->GetValueDouble("product_price_multiplier"));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_GetValueDoubleOfDefaultKey);

// Goes through a static call that takes no manager, yet needs the same setup. The readiness check
// looks at a different key.
void BM_GetIntPropertyOfDefaultKey(benchmark::State& state) {
    const RemoteConfigSetup setup;
    if (!setup.Ready(state)) return;
    const std::size_t before = Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(KxRemoteConfig::GetIntProperty("ad_repeat_die"));
    ReportAllocations(state, before);
}
BENCHMARK(BM_GetIntPropertyOfDefaultKey);

// A fetched value is text: the read parses it.
void BM_GetValueDoubleOfFetchedKey(benchmark::State& state) {
    const RemoteConfigSetup setup;
    if (!setup.Ready(state)) return;
    const std::size_t before = Allocations();
    for (auto _ : state) {
        // The one key the setup fetched, stored as the text "1.25".
        benchmark::DoNotOptimize(FirebaseRemoteConfigManager::Instance()->GetValueDouble("pickups_price_multiplier"));
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_GetValueDoubleOfFetchedKey);

}  // namespace

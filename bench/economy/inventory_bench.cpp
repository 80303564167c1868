#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "economy/inventory/tovo_inventory.h"
#include "economy/register_types.h"
#include "engine/core/log.h"
#include "engine/core/service_registry.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/resources/resources.h"
#include "foundation/prefs/file_player_prefs.h"
#include "platform/remote_config/built_in_remote_defaults.h"
#include "platform/remote_config/local_remote_config_service.h"
#include "support/allocation_counter.h"

namespace {

using ZK::Store::TovoInventory;

// The remote-configuration stand-in with the built-in defaults, installed in `world` while it
// lives; the log stays quiet.
class RemoteDefaults {
public:
    explicit RemoteDefaults(engine::World& world)
        : m_previousSink(engine::Log::SetSink([](engine::LogLevel, std::string_view) {})),
          m_scope(world.services().Install<platform::RemoteConfigService>(m_service)) {
        m_service.SetDefaultsAsync(platform::BuiltInRemoteDefaults::Get(), {});
    }
    ~RemoteDefaults() { engine::Log::SetSink(std::move(m_previousSink)); }
    RemoteDefaults(const RemoteDefaults&) = delete;
    RemoteDefaults& operator=(const RemoteDefaults&) = delete;

    // False (with the benchmark skipped) when the defaults file was not found.
    bool Ready(benchmark::State& state) const {
        if (m_service.GetDouble("product_price_multiplier") == 1.5) return true;
        state.SkipWithError("built-in defaults not loaded: run from the source folder or set GAME_DATA_DIR");
        return false;
    }

private:
    engine::Log::Sink m_previousSink;
    platform::LocalRemoteConfigService m_service;
    engine::ServiceRegistry::Scope<platform::RemoteConfigService> m_scope;
};

// A save folder of its own, removed with the loaded save model at the end.
class SaveFolder {
public:
    SaveFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "runner-inventory-bench-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
        engine::Paths::SetPersistentDataPath(m_path);
        FilePlayerPrefs::IsEncryptData = false;
        FilePlayerPrefs::ResetFilePrefs();
    }
    ~SaveFolder() {
        FilePlayerPrefs::ResetFilePrefs();
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The game's catalogue started in a world with a save folder of its own and the built-in remote
// defaults; the world ends (and saves) before the folder goes.
class CatalogueInventory {
public:
    CatalogueInventory() {
        RegisterEconomyTypes();
        if (engine::GameObject* const source = m_world.resources().LoadTemplate("Prefabs/Inventory/TovoInventory")) {
            m_inventory = m_world.Instantiate(*source)->GetComponent<TovoInventory>();
            m_world.Step();
        }
    }
    CatalogueInventory(const CatalogueInventory&) = delete;
    CatalogueInventory& operator=(const CatalogueInventory&) = delete;

    const RemoteDefaults& remote() const { return m_remote; }
    TovoInventory* inventory() const { return m_inventory; }
    std::uintmax_t FileBytes() const {
        return std::filesystem::file_size(m_folder.path() / FilePlayerPrefs::FileName);
    }

private:
    SaveFolder m_folder;
    engine::World m_world;
    RemoteDefaults m_remote{m_world};
    TovoInventory* m_inventory = nullptr;
};

// One price query: the first definition in the currency times "product_price_multiplier",
// read from the remote configuration at every call.
void BM_GetPriceWithRemoteFactor(benchmark::State& state) {
    engine::World world;
    const RemoteDefaults remote(world);
    if (!remote.Ready(state)) return;
    ZK::Store::ProductDefinition definition;
    definition.id = "csmStartBoost";
    definition.m_priceDefinitions = {{CurrencyType::premiumCoin, 5.0F}, {CurrencyType::virtualCoin, 300.0F}};
    const ZK::Store::TovoProduct product(definition);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(product.GetPrice(CurrencyType::virtualCoin));
    state.counters["allocs_per_iter"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetPriceWithRemoteFactor);

// Save() of the whole catalogue, every currency, product and slot, with its file writes.
void BM_SaveFullCatalogue(benchmark::State& state) {
    const CatalogueInventory catalogue;
    if (!catalogue.remote().Ready(state)) return;
    TovoInventory* const inventory = catalogue.inventory();
    if (!inventory) {
        state.SkipWithError("catalogue template not found: run from the source folder or set GAME_DATA_DIR");
        return;
    }
    for (auto _ : state) inventory->Save();
    state.counters["products"] = static_cast<double>(inventory->products().size());
    state.counters["currencies"] = static_cast<double>(inventory->currencies().size());
    state.counters["file_bytes"] = static_cast<double>(catalogue.FileBytes());
}
BENCHMARK(BM_SaveFullCatalogue)->Unit(benchmark::kMillisecond);

// The cloud save's snapshot of the whole catalogue: taken, then applied back to the inventory
// (decoded whole before anything is applied).
void BM_CatalogueSnapshotRoundTrip(benchmark::State& state) {
    const CatalogueInventory catalogue;
    if (!catalogue.remote().Ready(state)) return;
    TovoInventory* const inventory = catalogue.inventory();
    if (!inventory) {
        state.SkipWithError("catalogue template not found: run from the source folder or set GAME_DATA_DIR");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> snapshot = inventory->Serialize();
        bytes = snapshot.size();
        benchmark::DoNotOptimize(inventory->Deserialize(snapshot));
    }
    state.counters["snapshot_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CatalogueSnapshotRoundTrip)->Unit(benchmark::kMicrosecond);

// One real-money coin-pack purchase with its grant and save of the whole catalogue.
void BM_BuyCoinPack(benchmark::State& state) {
    const CatalogueInventory catalogue;
    if (!catalogue.remote().Ready(state)) return;
    TovoInventory* const inventory = catalogue.inventory();
    if (!inventory) {
        state.SkipWithError("catalogue template not found: run from the source folder or set GAME_DATA_DIR");
        return;
    }
    for (auto _ : state) inventory->BuyPackCoinsIAP("coinspack2", {});
}
BENCHMARK(BM_BuyCoinPack)->Unit(benchmark::kMillisecond);

}  // namespace

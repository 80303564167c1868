/*
 * Times reloading configuration values from a store that is already loaded, using a temporary
 * folder that is removed at the end.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/io/paths.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"

namespace {

void BM_ConfigurationLoadValuesOnALoadedStore(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "runner-config-bench";
    std::filesystem::create_directories(folder);
    engine::Paths::SetPersistentDataPath(folder);
    FilePlayerPrefs::ResetFilePrefs();
    Configuration::Reset();
    Configuration::LoadValues();
    Configuration::SaveValues();
    for (auto _ : state) Configuration::LoadValues();
    // Configuration and preferences are static, so both are reset for benchmarks that run later.
    Configuration::Reset();
    FilePlayerPrefs::ResetFilePrefs();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ConfigurationLoadValuesOnALoadedStore)->Unit(benchmark::kMicrosecond);

}  // namespace

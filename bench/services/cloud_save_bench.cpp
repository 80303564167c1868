/*
 * Times turning a filled preference store into the bytes of a cloud save. The store lives in
 * static state, so the benchmark points it at a temporary folder, resets it, fills it with sample
 * keys, and resets it again at the end. Each timed pass builds the dictionary from the store and a
 * 10,240-byte snapshot, then serializes it.
 */
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/serialization/dictionary_binary.h"
#include "services/social/cloud_save_dictionary.h"
#include "services/social/cloud_save_table.h"

namespace {

constexpr int kLevelKeys = 100;
constexpr std::size_t kSnapshotBytes = 10 * 1024;

// The single keys of the table, one station (five series keys) and 100 level progress keys.
void FillStore() {
    for (const CloudSaveTable::Row& row : CloudSaveTable::Rows()) {
        // Series rows stand for a family of keys, so concrete examples are written by hand below.
        if (!row.seriesId.empty()) continue;
        switch (row.kind) {
            case CloudSaveTable::Kind::Int: FilePlayerPrefs::SetInt(row.key, 3); break;
            case CloudSaveTable::Kind::Float: FilePlayerPrefs::SetFloat(row.key, 523.5F); break;
            case CloudSaveTable::Kind::Text: FilePlayerPrefs::SetString(row.key, "H001C002L003B004"); break;
        }
    }
    // These three keys and the two unlock flags after them make up the five series keys.
    for (const char* key : {"TovoStationData_TS001_Claimed", "TovoStationData_TS001_PrizeIndex",
                            "TovoStationData_TS001_Unlocked"}) {
        FilePlayerPrefs::SetInt(key, 1);
    }
    FilePlayerPrefs::SetInt("LevelData_A001_Unlocked", 1);
    FilePlayerPrefs::SetInt("LevelData_A002_Unlocked", 1);
    for (int level = 1; level <= kLevelKeys; ++level) {
        char key[32];
        // Padding to three digits gives LevelData_A001_Progress up to LevelData_A100_Progress: 23
        // characters and a terminator, within the 32 bytes.
        std::snprintf(key, sizeof key, "LevelData_A%03d_Progress", level);
        FilePlayerPrefs::SetFloat(key, 2.5F);
    }
}

// Reading the store into the cloud-save dictionary and turning it into the saved game's bytes.
void BM_BuildAndSerializeCloudSave(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "runner-cloud-save-bench";
    std::filesystem::create_directories(folder);
    // Set before the store is first touched, so that its files belong to the temporary folder.
    engine::Paths::SetPersistentDataPath(folder);
    // The player configuration reads its remote values through the world.
    engine::World world;
    // The library may call this function several times while it settles the iteration count, so
    // each call starts from cleared static state.
    FilePlayerPrefs::ResetFilePrefs();
    Configuration::Reset();
    FillStore();
    std::vector<std::uint8_t> snapshot(kSnapshotBytes);
    // The cast keeps the low eight bits: index 9 gives 279, stored as 23. The pattern repeats
    // every 256 bytes.
    for (std::size_t i = 0; i < snapshot.size(); ++i) snapshot[i] = static_cast<std::uint8_t>(i * 31);
    std::size_t entries = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const ObjectDictionary dictionary = CloudSaveDictionary::Build(snapshot, 1, 0);
        const std::vector<std::uint8_t> blob = DictionaryBinary::Serialize(dictionary);
        // The dictionary and blob die with each pass, so their sizes are kept outside for the
        // counters. Freeing them is part of the measured time.
        entries = dictionary.size();
        bytes = blob.size();
        benchmark::DoNotOptimize(blob.data());
    }
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["bytes"] = static_cast<double>(bytes);
    Configuration::Reset();
    FilePlayerPrefs::ResetFilePrefs();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BuildAndSerializeCloudSave)->Unit(benchmark::kMicrosecond);

}  // namespace

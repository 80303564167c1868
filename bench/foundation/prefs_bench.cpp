/*
 * Measures the file-backed preferences with 2,000 keys: loading and saving the file, plain and
 * encrypted, and single reads and writes. Each benchmark first builds a SaveFolder, which points
 * the static FilePlayerPrefs at a temporary folder, fills the store and saves it, and on
 * destruction clears the store and deletes the folder. Because that state is shared, only one
 * SaveFolder may exist at a time.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "engine/io/base64.h"
#include "engine/io/paths.h"
#include "foundation/prefs/file_player_prefs.h"

namespace {

constexpr int kKeys = 2000;

// A save folder of its own with a 2,000-key store of mixed types, plain or encrypted.
class SaveFolder {
public:
    explicit SaveFolder(bool encrypted) {
        std::string pattern = (std::filesystem::temp_directory_path() / "runner-bench-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer.
        m_path = ::mkdtemp(pattern.data());
        engine::Paths::SetPersistentDataPath(m_path);
        FilePlayerPrefs::IsEncryptData = encrypted;
        FilePlayerPrefs::Password = Sequence(32);
        FilePlayerPrefs::IV = Sequence(16);
        FilePlayerPrefs::ResetFilePrefs();
        for (int i = 0; i < kKeys; ++i) {
            const std::string key = "key_" + std::to_string(i);
            // The type follows i % 4, and the single-key benchmarks depend on it: key_1000 is an
            // integer, key_1001 a float and key_1003 a string.
            switch (i % 4) {
                case 0: FilePlayerPrefs::SetInt(key, i * 7919); break;
                case 1: FilePlayerPrefs::SetFloat(key, static_cast<float>(i) * 0.1f); break;
                case 2: FilePlayerPrefs::SetBool(key, i % 8 == 2); break;
                default: FilePlayerPrefs::SetString(key, "value \"" + std::to_string(i) + "\" of the store"); break;
            }
        }
        FilePlayerPrefs::Save();
    }
    ~SaveFolder() {
        FilePlayerPrefs::ResetFilePrefs();
        FilePlayerPrefs::IsEncryptData = false;
        std::error_code ignored;
        // The overload with an error code does not throw on a file error, which would end the
        // program from a destructor.
        std::filesystem::remove_all(m_path, ignored);
    }
    // A copy would delete the folder its twin still uses.
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    std::uintmax_t FileBytes() const { return std::filesystem::file_size(m_path / FilePlayerPrefs::FileName); }

private:
    static std::string Sequence(std::size_t size) {
        std::vector<std::uint8_t> bytes(size);
        std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
        return engine::Base64::Encode(bytes);
    }

    std::filesystem::path m_path;
};

void Load(benchmark::State& state, bool encrypted) {
    const SaveFolder folder(encrypted);
    for (auto _ : state) {
        // Dropping the store from memory makes the next read load the file again; which key is
        // read does not matter.
        FilePlayerPrefs::ResetFilePrefs();
        benchmark::DoNotOptimize(FilePlayerPrefs::GetInt("key_0", 0));
    }
    state.counters["file_bytes"] = static_cast<double>(folder.FileBytes());
}

void BM_Load2000Keys(benchmark::State& state) { Load(state, false); }
void BM_Load2000KeysEncrypted(benchmark::State& state) { Load(state, true); }

void BM_Save2000Keys(benchmark::State& state) {
    // Argument 0 saves plain, 1 encrypted.
    const SaveFolder folder(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(FilePlayerPrefs::Save());
}

void BM_GetInt(benchmark::State& state) {
    const SaveFolder folder(false);
    for (auto _ : state) benchmark::DoNotOptimize(FilePlayerPrefs::GetInt("key_1000", 0));
}

void BM_GetString(benchmark::State& state) {
    const SaveFolder folder(false);
    for (auto _ : state) benchmark::DoNotOptimize(FilePlayerPrefs::GetString("key_1003", ""));
}

void BM_SetInt(benchmark::State& state) {
    const SaveFolder folder(false);
    int value = 0;
    // The value rises each time, so no write repeats the one before.
    for (auto _ : state) FilePlayerPrefs::SetInt("key_1000", ++value);
}

void BM_SetFloat(benchmark::State& state) {
    const SaveFolder folder(false);
    float value = 0;
    for (auto _ : state) FilePlayerPrefs::SetFloat("key_1001", value += 0.5f);
}

}  // namespace

BENCHMARK(BM_Load2000Keys)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Load2000KeysEncrypted)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Save2000Keys)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetInt);
BENCHMARK(BM_GetString);
BENCHMARK(BM_SetInt);
BENCHMARK(BM_SetFloat);

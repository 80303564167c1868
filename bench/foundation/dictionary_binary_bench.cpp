/*
 * Measures turning a dictionary the size of a cloud save into bytes and back. Both benchmarks
 * start from the same fixed contents, built outside the timed loop.
 */
#include <benchmark/benchmark.h>

#include "foundation/serialization/dictionary_binary.h"

namespace {

// The cloud save's shape: about forty preference keys and the inventory snapshot.
ObjectDictionary CloudSave() {
    ObjectDictionary dictionary;
    for (int i = 0; i < 40; ++i) {
        const std::string key = "pref_key_" + std::to_string(i);
        // Value types rotate: key 3 holds an integer, key 4 the float 2.0 and key 5 the string
        // "value 5".
        if (i % 3 == 0) {
            dictionary.emplace_back(key, std::int32_t{i});
        } else if (i % 3 == 1) {
            dictionary.emplace_back(key, static_cast<float>(i) * 0.5f);
        } else {
            dictionary.emplace_back(key, "value " + std::to_string(i));
        }
    }
    dictionary.emplace_back("store", std::vector<std::uint8_t>(8192, 7));
    return dictionary;
}

void BM_SerializeCloudSave(benchmark::State& state) {
    const ObjectDictionary dictionary = CloudSave();
    for (auto _ : state) benchmark::DoNotOptimize(DictionaryBinary::Serialize(dictionary));
}
BENCHMARK(BM_SerializeCloudSave)->Unit(benchmark::kMicrosecond);

void BM_DeserializeCloudSave(benchmark::State& state) {
    const std::vector<std::uint8_t> blob = DictionaryBinary::Serialize(CloudSave());
    for (auto _ : state) {
        // A new dictionary each time, so that each pass starts empty; building and destroying it
        // is timed too.
        ObjectDictionary read;
        benchmark::DoNotOptimize(DictionaryBinary::Deserialize(&read, blob));
        benchmark::DoNotOptimize(read);
    }
}
BENCHMARK(BM_DeserializeCloudSave)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <string>

#include "foundation/util/mavri_son.h"

namespace {

// A 64-character report of the native ad layer: four pairs, one of them a bracketed value.
const std::string kMessage = "network=6,placement=5,loaded=true,extra=[a=1,b=2,c=3],data=abcde";

void BM_ParseMessageOf64Characters(benchmark::State& state) {
    if (kMessage.size() != 64) {
        state.SkipWithError("the message must be 64 characters");
        return;
    }
    for (auto _ : state) {
        KxLib::MavriSON::Dictionary values = KxLib::MavriSON::Parse(kMessage);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_ParseMessageOf64Characters);

void BM_ParseShortReport(benchmark::State& state) {
    const std::string report = "network=0";
    for (auto _ : state) {
        KxLib::MavriSON::Dictionary values = KxLib::MavriSON::Parse(report);
        benchmark::DoNotOptimize(values);
    }
}
BENCHMARK(BM_ParseShortReport);

}  // namespace

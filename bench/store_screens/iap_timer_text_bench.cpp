#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "engine/time/clock.h"
#include "store_screens/iap_timer_text.h"
#include "support/allocation_counter.h"

namespace {

using engine::Clock;

// The offer label of a pack button, rewritten every frame: spans walk across the day, hour and
// minute rows.
void BM_IAPTimerText(benchmark::State& state) {
    std::string text;
    IAPTimerText::Format(Clock::kTicksPerDay, text);
    const std::size_t before = bench::Allocations();
    std::int64_t span = 2 * Clock::kTicksPerDay;
    for (auto _ : state) {
        IAPTimerText::Format(span, text);
        benchmark::DoNotOptimize(text.data());
        span = span > Clock::kTicksPerSecond ? span - 7 * Clock::kTicksPerMinute - Clock::kTicksPerSecond : 2 * Clock::kTicksPerDay;
    }
    state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_IAPTimerText);

}  // namespace

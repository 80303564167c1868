#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "economy/offers/countdown_text.h"
#include "engine/time/clock.h"
#include "support/allocation_counter.h"

namespace {

using engine::Clock;

// One countdown text of an offer button, as each visible button makes it every frame: a span of
// 2 days 3 hours 4 minutes 5 seconds through a format with every field, into a reused text.
void BM_CountdownText(benchmark::State& state) {
    const std::int64_t span = 2 * Clock::kTicksPerDay + 3 * Clock::kTicksPerHour + 4 * Clock::kTicksPerMinute +
                              5 * Clock::kTicksPerSecond;
    std::string text;
    CountdownText::Format("Dd Hh Mm Ss", span, text);
    const std::size_t before = bench::Allocations();
    std::int64_t offset = 0;
    for (auto _ : state) {
        CountdownText::Format("Dd Hh Mm Ss", span - offset, text);
        benchmark::DoNotOptimize(text.data());
        offset = (offset + Clock::kTicksPerSecond) % Clock::kTicksPerHour;
    }
    state.counters["allocs/call"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CountdownText);

}  // namespace

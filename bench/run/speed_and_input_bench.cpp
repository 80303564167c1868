#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/animation_curve.h"
#include "run/runner/read_controls.h"
#include "support/allocation_counter.h"

namespace {

void ReportAllocationsPerIteration(benchmark::State& state, const std::size_t before) {
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}

// A run's speed curve: 16 keys over 1,500 units, evaluated at every distance from the start to
// past its end (clamped there), as the speed entry does every physics step.
void BM_SpeedCurve16Keys(benchmark::State& state) {
    std::vector<engine::Keyframe> keys;
    for (int i = 0; i < 16; ++i) {
        const float time = 100.0f * static_cast<float>(i);
        keys.emplace_back(time, 10.0f + 0.01f * time, 0.01f, 0.01f);
    }
    const engine::AnimationCurve curve(std::move(keys));
    float distance = 0.0f;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(curve.Evaluate(distance));
        distance += 3.7f;
        if (distance > 1700.0f) distance = 0.0f;
    }
    ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_SpeedCurve16Keys);

// One frame of the touch reader with five fingers down, close together and not yet far enough
// from the tracked start to swipe: every touch is visited and measured.
void BM_ReadControlsFiveTouches(benchmark::State& state) {
    engine::World world;
    engine::Input& input = world.input();
    auto* reader = world.CreateGameObject("Controls")->AddComponent<ReadControls>();
    for (int finger = 0; finger < 5; ++finger) {
        input.BeginTouch(finger, {100.0f + 5.0f * static_cast<float>(finger), 600.0f});
    }
    world.Step();
    for (int finger = 0; finger < 5; ++finger) {
        input.MoveTouch(finger, {102.0f + 5.0f * static_cast<float>(finger), 602.0f});
    }
    world.Step();
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        reader->Update();
        benchmark::ClobberMemory();
    }
    ReportAllocationsPerIteration(state, before);
}
BENCHMARK(BM_ReadControlsFiveTouches);

}  // namespace

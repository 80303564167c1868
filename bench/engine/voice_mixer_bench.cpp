/*
 * Measures mixing one 10 ms block from sixteen looping voices that share a single sine clip. The
 * voices are started once before counting, so the loop times the mixing alone.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/voice_mixer.h"
#include "support/allocation_counter.h"

namespace {

constexpr int kOutputRate = 44100;
// 44100 / 100 gives 441 samples a block.
constexpr int kTenMilliseconds = kOutputRate / 100;

// 16 looping voices at various pitches and groups: more than a busy run plays at once.
void BM_Mix10msOf16Voices(benchmark::State& state) {
    engine::ClipSamples clip{22050, std::vector<float>(22050)};
    for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = 0.1f * std::sin(0.05f * static_cast<float>(i));
    engine::VoiceMixer mixer(kOutputRate);
    for (int voice = 0; voice < 16; ++voice) {
        engine::VoiceCommand play;
        play.kind = engine::VoiceCommand::Kind::Play;
        play.emitter = voice;
        // Only the address goes into the command, so the clip is declared before the mixer and
        // outlives it.
        play.clip = &clip;
        play.loop = true;  // every voice stays for the whole run
        // Pitches run from 0.75 for voice 0 to 1.5 for voice 15.
        play.pitch = 0.75f + 0.05f * static_cast<float>(voice);
        play.group = voice % 4;
        mixer.Apply(play);
    }
    std::vector<float> out(kTenMilliseconds);
    const long long before = bench::Allocations();
    for (auto _ : state) {
        mixer.Mix(out);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["allocs/mix"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["voices"] = mixer.activeVoices();
}
BENCHMARK(BM_Mix10msOf16Voices)->Unit(benchmark::kMicrosecond);

}  // namespace

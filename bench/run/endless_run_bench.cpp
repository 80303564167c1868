#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/audio/audio_system.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "run/register_types.h"
#include "run/rules/game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "support/allocation_counter.h"
#include "testing/register_testing_types.h"
#include "track/bonus/skate_park_tutorial_phase.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

std::filesystem::path SaveFolder() {
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "endless_run_bench";
    std::filesystem::create_directories(folder);
    return folder;
}

// The endless game scene (its spawner, rules, runner, camera rig and pools) for a returning
// player past the basic and skate-park tutorials, run on an empty save in a temporary folder; a lost runner is revived at once.
class EndlessRun {
public:
    EndlessRun() {
        RegisterGameplayTypes();
        RegisterTestingTypes();
        FilePlayerPrefs::ResetFilePrefs();
        Configuration::Reset();
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        // The skate-park tutorial would stop the run's time at the park's first step.
        Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
        Configuration::SaveValues();
        // The game's audio output keeps no record of what it plays; the headless one is for tests.
        world.audio().recorder().SetCapacity(0);
        world.LoadScene("Endless");
        for (int i = 0; i < 5; ++i) world.Step(kFrame);
    }
    ~EndlessRun() {
        Configuration::Reset();
        FilePlayerPrefs::ResetFilePrefs();
    }

    // One frame; true when the runner had to be revived after it.
    bool Frame() {
        world.Step(kFrame);
        const GameRules* rules = GameRules::current();
        const ZorvikCharacter* runner = rules ? rules->character() : nullptr;
        if (!runner || !runner->isDead()) return false;
        Messenger::Broadcast<ReviveType>(TovoEvent::GameStateEvents::Revive, ReviveType::Coins);
        return true;
    }

    engine::Paths::Scope save{engine::Paths::Folder::PersistentData, SaveFolder()};
    engine::World world;
    engine::World::Scope scope{world};
};

// A steady frame of the run: runner, spawner, physics, pickups and rules. Frames that end in a
// revive are left out of the figures.
void BM_EndlessRunFrame(benchmark::State& state) {
    EndlessRun run;
    for (int i = 0; i < 600; ++i) run.Frame();  // pools and streets warmed up
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        if (run.Frame()) {
            state.PauseTiming();
            for (int i = 0; i < 60; ++i) run.Frame();
            state.ResumeTiming();
            continue;
        }
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_EndlessRunFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Sixty seconds of game time of an endless run from the scene load on.
void BM_EndlessRunSixtySeconds(benchmark::State& state) {
    for (auto _ : state) {
        EndlessRun run;
        for (int i = 0; i < 60 * 60; ++i) run.Frame();
        benchmark::DoNotOptimize(run.world.time().frameCount);
    }
}
BENCHMARK(BM_EndlessRunSixtySeconds)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

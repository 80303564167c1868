/*
 * Measures frames of the screen manager when idle, during a clip transition, and while a popup
 * opens and closes. MakeManager registers the types and instantiates the test manager from its
 * template; each benchmark then brings the screens into a starting state by stepping the world
 * before its loop.
 */
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/register_engine_types.h"
#include "engine/resources/resources.h"
#include "gui/register_types.h"
#include "gui/screens/gui_base.h"
#include "gui/screens/gui_manager.h"
#include "support/allocation_counter.h"

namespace {

// The test screens of data/Prefabs/GUI/Test: 1 instant, 2 clip (0.5 s), 3 animator, 4 pages.
UI::GUIManager* MakeManager(engine::World& world) {
    // Types are registered before the template is loaded. The result is null when the template
    // cannot be loaded, and callers then skip the benchmark with an error before touching the
    // manager.
    engine::RegisterEngineTypes();
    RegisterGuiTypes();
    engine::GameObject* source = world.resources().LoadTemplate("Prefabs/GUI/Test/TestGUIManager");
    return source ? world.Instantiate(*source)->GetComponent<UI::GUIManager>() : nullptr;
}

void CountAllocations(benchmark::State& state, const std::size_t before, const char* name) {
    state.counters[name] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                              benchmark::Counter::kAvgIterations);
}

// One frame of a manager holding four open screens of every kind and nothing running.
void BM_IdleFrameWithFourScreens(benchmark::State& state) {
    engine::World world;
    UI::GUIManager* manager = MakeManager(world);
    if (!manager) return state.SkipWithError("no test manager template");
    manager->ReplaceUI(1);
    world.StepFrames(4);
    // These two screens open with a transition, so each gets 40 frames to settle, where the other
    // two get 4. A transition still running would spoil the idle figure.
    for (const int id : {2, 3}) {
        manager->ShowPopup(id);
        world.StepFrames(40);
    }
    manager->ShowPopup(4, UI::ExtraPairs{"index", 1});
    world.StepFrames(4);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) world.Step();
    CountAllocations(state, before, "allocs/frame");
}
BENCHMARK(BM_IdleFrameWithFourScreens);

// One frame of a running 0.5 s clip transition (restarted outside the timing when it ends).
void BM_ClipTransitionFrame(benchmark::State& state) {
    engine::World world;
    UI::GUIManager* manager = MakeManager(world);
    if (!manager) return state.SkipWithError("no test manager template");
    // The transition is driven on the screen itself instead of through the manager, so the object
    // has to be activated by hand.
    UI::GUIBase* screen = manager->GetInstanceUI(2);
    screen->gameObject().SetActive(true);
    world.Step();
    bool show = true;
    std::size_t allocations = 0;
    for (auto _ : state) {
        // Checked before each frame, so every timed step has a transition to advance. Flipping
        // show makes the clips alternate between opening and closing.
        if (!screen->isTransition()) {
            state.PauseTiming();
            screen->BeginTransition(show, nullptr);
            show = !show;
            state.ResumeTiming();
        }
        // The counter is sampled around Step alone and summed, so allocations made by
        // BeginTransition are left out just as its time is.
        const std::size_t before = bench::Allocations();
        world.Step();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClipTransitionFrame);

// Opening an instant popup over a screen and closing it with the back operation, frames included.
void BM_PopupOpenAndBack(benchmark::State& state) {
    engine::World world;
    UI::GUIManager* manager = MakeManager(world);
    if (!manager) return state.SkipWithError("no test manager template");
    manager->ReplaceUI(4, UI::ExtraPairs{"index", 0});
    world.StepFrames(4);
    // Each pass covers three frames and ends with the popup closed, so the next one starts from
    // the same state and popups do not pile up.
    for (auto _ : state) {
        manager->ShowPopup(1);
        world.StepFrames(2);
        manager->BackUI();
        world.StepFrames(1);
    }
}
BENCHMARK(BM_PopupOpenAndBack);

}  // namespace

/*
 * Measures two pieces of GUI work: checking a nickname against a ban list, and stepping a world
 * while a screen fade is held. Both prepare static or world state first, read the allocation
 * counter last, and then loop over a single call.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/register_ui_types.h"
#include "gui/register_types.h"
#include "gui/screens/gui_manager.h"
#include "gui/widgets/gui_gradient.h"
#include "gui/widgets/nickname_validation.h"
#include "support/allocation_counter.h"

namespace {

// A nickname checked against a ban list of 500 upper-case words, none of which it contains.
void BM_NicknameContainingWords(benchmark::State& state) {
    // The words run from WORD0X to WORD499X. With no match in the list, a check cannot end early
    // on a hit.
    std::string xml = "<banlist><bannedlist>";
    for (int i = 0; i < 500; ++i) xml += "<w>WORD" + std::to_string(i) + "X</w>";
    // Loading fills static state of NicknameValidation, so parsing happens once and stays outside
    // the timed loop.
    NicknameValidation::LoadXMLBanList(xml + "</bannedlist></banlist>");
    const std::size_t before = bench::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(NicknameValidation::ContainingWords("SpeedyRunner2024"));
    state.counters["allocs/check"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NicknameContainingWords);

// One frame of a world whose only work is a screen fade held at full black.
void BM_GradientHeldFrame(benchmark::State& state) {
    engine::ui::RegisterUiTypes();
    RegisterGuiTypes();
    engine::World world;
    engine::GameObject* manager = world.CreateGameObject("GUI Manager");
    manager->AddComponent<engine::ui::Canvas>();
    manager->AddComponent<UI::GUIManager>();
    GUIGradient::ShowGradient(0.1f, 0.0f, 0.1f, true, false, nullptr, nullptr);
    // Thirty frames pass before the counter is read, which keeps the start of the fade out of the
    // measured frames.
    world.StepFrames(30);
    const std::size_t before = bench::Allocations();
    // The loop steps the whole world, so the figure covers the canvas and the manager as well as
    // the fade.
    for (auto _ : state) world.Step();
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                                        benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GradientHeldFrame);

}  // namespace

#include <benchmark/benchmark.h>

#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "screens/register_types.h"
#include "support/allocation_counter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Scene "Home" behind the game's screen manager (the persistent root of scene "Main").
class MenuWorld {
public:
    MenuWorld() {
        RegisterGameTypes();
        world.LoadScene("Main");
        world.Step(kFrame);
        // The loader stays out: only the screen root of "Main" is kept.
        if (engine::GameObject* const loader = world.Find("Loader")) world.DestroyImmediate(loader);
        world.LoadScene("Home");
        world.Step(kFrame);
        manager = UI::GUIManager::instance();
    }
    void Frames(const int count) {
        for (int i = 0; i < count; ++i) world.Step(kFrame);
    }

    engine::World world;
    engine::World::Scope scope{world};
    UI::GUIManager* manager = nullptr;
};

// One frame with the main menu up and idle: the screens, the scene and the services.
void BM_MainMenuIdleFrame(benchmark::State& state) {
    MenuWorld menu;
    menu.manager->ReplaceUI(UI::ConstGUI::mainMenu);
    menu.Frames(120);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) menu.world.Step(kFrame);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MainMenuIdleFrame);

// Opening the main menu in place of itself and ten frames: the old menu hidden and destroyed, the
// new one made from its template, shown and focused.
void BM_MainMenuOpen(benchmark::State& state) {
    MenuWorld menu;
    for (auto _ : state) {
        menu.manager->ReplaceUI(UI::ConstGUI::mainMenu);
        menu.Frames(10);
    }
}
BENCHMARK(BM_MainMenuOpen)->Unit(benchmark::kMicrosecond);

}  // namespace

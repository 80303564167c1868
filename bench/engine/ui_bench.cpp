/*
 * Measures the UI on one shared fixture, a scrollable column of 200 buttons under a canvas: a
 * whole frame with a resting mouse, a tap that must click, and a raycast by itself. The fixture
 * builds the tree and steps the world a few frames; the benchmarks then drive it through scripted
 * input or call the event system directly. Each benchmark builds its own fixture, so click counts
 * start from zero.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/scripted_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/events/pointer_event_data.h"
#include "engine/ui/events/standalone_input_module.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "support/allocation_counter.h"

namespace {

using engine::ui::RectTransform;

RectTransform& Element(engine::World& world, RectTransform& parent, glm::vec2 size) {
    engine::GameObject* object = world.CreateGameObject("e");
    object->transform().SetParent(&parent.transform(), false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    return *rect;
}

// An event system and a canvas holding a scroll view whose content is a column of `count`
// buttons, each an image with a label.
struct ButtonColumn {
    explicit ButtonColumn(int count) {
        engine::ui::RegisterUiTypes();
        engine::GameObject* system = world.CreateGameObject("EventSystem");
        system->AddComponent<engine::ui::EventSystem>();
        system->AddComponent<engine::ui::StandaloneInputModule>();
        engine::GameObject* canvasObject = world.CreateGameObject("Canvas");
        canvasObject->AddComponent<engine::ui::Canvas>();
        canvasObject->AddComponent<engine::ui::CanvasScaler>();
        canvasObject->AddComponent<engine::ui::GraphicRaycaster>();
        // No RectTransform is added to the canvas object here, so this dereference relies on one
        // of the components above having brought it.
        RectTransform& root = *canvasObject->GetComponent<RectTransform>();
        RectTransform& view = Element(world, root, {600.0f, 1000.0f});
        view.gameObject().AddComponent<engine::ui::Image>();
        auto* scroll = view.gameObject().AddComponent<engine::ui::ScrollRect>();
        // 200 rows of 100 units make the content 20000 high in a view of 1000, so only about ten
        // buttons fit at a time.
        RectTransform& content = Element(world, view, {600.0f, 100.0f * static_cast<float>(count)});
        content.SetAnchorMin({0.0f, 1.0f});
        content.SetAnchorMax({0.0f, 1.0f});
        content.SetPivot({0.0f, 1.0f});
        content.SetAnchoredPosition(glm::vec2(0.0f));
        content.gameObject().AddComponent<engine::ui::VerticalLayoutGroup>()->childForceExpandHeight = false;
        scroll->content = &content;
        scroll->horizontal = false;
        for (int i = 0; i < count; ++i) {
            RectTransform& item = Element(world, content, {600.0f, 100.0f});
            item.gameObject().AddComponent<engine::ui::Image>();
            // Capturing this ties the listener to the fixture's address, so a ButtonColumn must
            // not be copied or moved once built.
            item.gameObject().AddComponent<engine::ui::Button>()->onClick.AddListener([this] { ++clicks; });
            Element(world, item, {500.0f, 80.0f}).gameObject().AddComponent<engine::ui::Text>()->text = std::to_string(i);
            buttons.push_back(&item);
        }
        // Lets start-up and layout happen before a caller reads positions or begins timing.
        world.StepFrames(3);
    }

    // Declared before input, which is constructed from it and so has to be destroyed first.
    engine::World world;
    engine::ScriptedInput input{world};
    std::vector<RectTransform*> buttons;
    int clicks = 0;
};

// A frame of a screen at rest with the mouse over it: event processing, raycast, layout checks,
// scroll view and canvas upkeep.
void BM_UiFrameWith200Buttons(benchmark::State& state) {
    ButtonColumn screen(200);
    screen.input.input().SetMousePosition({360.0f, 900.0f});
    // The frames after the mouse jump are left uncounted, so its arrival over a button is not part
    // of the resting frame.
    screen.world.StepFrames(3);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) screen.world.Step();
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiFrameWith200Buttons)->Unit(benchmark::kMicrosecond);

// One tap (two frames: down, up) on a button of the column.
void BM_TapOnAButton(benchmark::State& state) {
    ButtonColumn screen(200);
    const glm::vec2 point = engine::ui::RectTransformUtility::ScreenCenter(*screen.buttons[3]);
    for (auto _ : state) screen.input.Tap(point);
    // One click per iteration is expected. A tap that missed would still produce a time, so the
    // count turns such a run into an error.
    if (screen.clicks != static_cast<int>(state.iterations())) state.SkipWithError("a tap did not click");
}
BENCHMARK(BM_TapOnAButton)->Unit(benchmark::kMicrosecond);

void BM_RaycastAllOver200Buttons(benchmark::State& state) {
    ButtonColumn screen(200);
    auto* system = engine::ui::EventSystem::current();
    engine::ui::PointerEventData pointer(system);
    pointer.position = {360.0f, 900.0f};
    std::vector<engine::ui::RaycastResult> results;
    for (auto _ : state) {
        // Makes the world current for the call; opening and closing the scope is part of the
        // measured time.
        const engine::World::Scope scope(screen.world);
        system->RaycastAll(pointer, results);
        benchmark::DoNotOptimize(results.data());
    }
}
BENCHMARK(BM_RaycastAllOver200Buttons)->Unit(benchmark::kMicrosecond);

}  // namespace

/*
 * Measures the per-frame work of the infinite carousel and of the touch input module. UiWorld
 * supplies the event system, input module and canvas, and Carousel extends it with a scroll view
 * of 30 elements. Both benchmarks step the world only during setup; inside the loop they call the
 * component under test directly, so the rest of the engine's frame is not measured.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "gui/register_types.h"
#include "gui/widgets/input/custom_standalone_input_module.h"
#include "gui/widgets/scroll/scroll_infinity.h"
#include "support/allocation_counter.h"

namespace {

using engine::ui::RectTransform;

// Creates an object under parent with the given size and anchored position. The world made the
// object, so the returned reference is good only while that world and object live. Returning a
// reference lets calls be nested.
RectTransform& Element(engine::World& world, RectTransform& parent, glm::vec2 size,
                       glm::vec2 position = glm::vec2(0.0f)) {
    engine::GameObject* object = world.CreateGameObject("e");
    object->transform().SetParent(&parent.transform(), false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *rect;
}

// A world with the game's input module and one overlay canvas on a 720 x 1280 screen.
struct UiWorld {
    UiWorld() {
        engine::ui::RegisterUiTypes();
        RegisterGuiTypes();
        engine::GameObject* system = world.CreateGameObject("EventSystem");
        system->AddComponent<engine::ui::EventSystem>();
        module = system->AddComponent<CustomStandaloneInputModule>();
        engine::GameObject* canvas = world.CreateGameObject("Canvas");
        canvas->AddComponent<engine::ui::Canvas>();
        canvas->AddComponent<engine::ui::CanvasScaler>();
        canvas->AddComponent<engine::ui::GraphicRaycaster>();
        // No RectTransform is added by hand here; root is the one the canvas object already has
        // after its UI components are added.
        root = canvas->GetComponent<RectTransform>();
    }

    engine::World world;
    // Bound to the world's own input, so world has to be declared above it.
    engine::Input& input = world.input();
    CustomStandaloneInputModule* module = nullptr;
    RectTransform* root = nullptr;
};

// A carousel of 30 elements, each with an icon, in a 600-unit view.
struct Carousel : UiWorld {
    // The UiWorld base is constructed first, so world and root are ready to use here.
    Carousel() {
        RectTransform& view = Element(world, *root, {600.0f, 200.0f});
        view.gameObject().AddComponent<engine::ui::Image>();
        scrollRect = view.gameObject().AddComponent<engine::ui::ScrollRect>();
        content = &Element(world, view, {0.0f, 100.0f});
        // With the pivot on the left edge and a width of 0, the content's position marks where its
        // row begins.
        content->SetPivot({0.0f, 0.5f});
        scrollRect->content = content;
        scrollRect->vertical = false;
        scrollRect->movementType = engine::ui::MovementType::Unrestricted;
        scrollRect->inertia = false;
        // The inner call makes a 100-unit element under the content and the outer call puts an
        // 80-unit icon inside it, giving 60 objects for 30 elements.
        for (int i = 0; i < 30; ++i) Element(world, Element(world, *content, {100.0f, 100.0f}), {80.0f, 80.0f});
        scroll = view.gameObject().AddComponent<ScrollInfinity>();
        scroll->m_spacing = 20.0f;
        scroll->m_startingElement = 15;
        scroll->m_distanceStartScale = 120.0f;
        scroll->m_scaleCenter = glm::vec3(1.5f);
        scroll->m_scaleNormal = glm::vec3(1.0f);
        world.StepFrames(2);
    }

    engine::ui::ScrollRect* scrollRect = nullptr;
    RectTransform* content = nullptr;
    ScrollInfinity* scroll = nullptr;
};

// The carousel's own work in one frame of a drag: the content has moved 37 units, the view's
// change recycles the elements that left the loop, then every icon is scaled.
void BM_ScrollInfinityFrame30Elements(benchmark::State& state) {
    Carousel carousel;
    // The sign flips every 200 frames. With 100-unit elements and a spacing of 20, the loop is 30
    // x 120 = 3,600 units long, and 200 frames of 37 units cover 7,400, a little over two loops
    // each way.
    float direction = 1.0f;
    int frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
        // Back and forth over a few loops, so elements recycle both ways.
        if (++frames % 200 == 0) direction = -direction;
        const std::size_t before = bench::Allocations();
        carousel.content->transform().Translate(glm::vec3(37.0f * direction, 0.0f, 0.0f));
        // The event is raised by hand because the content was moved through its transform and no
        // world step runs in this loop.
        carousel.scrollRect->onValueChanged.Invoke(carousel.scrollRect->normalizedPosition());
        carousel.scroll->Update();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScrollInfinityFrame30Elements);

// The input module's frame with five fingers held on five buttons.
void BM_InputModuleProcessFiveTouches(benchmark::State& state) {
    UiWorld ui;
    for (int i = 0; i < 5; ++i) {
        // The centres lie at y = -400, -200, 0, 200 and 400. At a height of 80 the buttons do not
        // overlap, so each finger rests on its own button.
        const glm::vec2 position(0.0f, -400.0f + 200.0f * static_cast<float>(i));
        RectTransform& rect = Element(ui.world, *ui.root, {120.0f, 80.0f}, position);
        rect.gameObject().AddComponent<engine::ui::Image>();
        rect.gameObject().AddComponent<engine::ui::Button>();
        // The loop index doubles as the touch id, which keeps the five fingers distinct. None of
        // them is ever lifted, so every Process call sees the same held touches.
        ui.input.BeginTouch(i, engine::ui::RectTransformUtility::ScreenCenter(rect));
    }
    ui.world.StepFrames(2);  // the fingers are down and resting
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        ui.module->Process();
        allocations += bench::Allocations() - before;
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InputModuleProcessFiveTouches);

}  // namespace

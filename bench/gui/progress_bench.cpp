/*
 * Measures one world frame while a progress bar is filling. ProgressWorld builds the bar, its
 * points and its stars and wires the three controllers together through the type registry; the
 * benchmark then sets a target of 3 points and steps the world. A check after the loop makes sure
 * that the bar was still moving.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/ui/widgets/slider.h"
#include "gui/register_types.h"
#include "gui/widgets/progress/progress_controller.h"
#include "gui/widgets/progress/slider_controller.h"
#include "gui/widgets/progress/stars_controller.h"
#include "support/allocation_counter.h"

namespace {

// Writes a component's field by its registered name. The type must already be registered and the
// field name must match. std::any keeps the exact type T, so callers pass the field's own type: an
// engine::Ref instead of a raw pointer, and 1.0e9f instead of the double 1.0e9.
template <class T>
void Set(engine::Component& component, const char* field, T value) {
    const engine::TypeInfo* const type = engine::TypeRegistry::Instance().Find(component.TypeName());
    type->FindField(field)->set(component, std::any(std::move(value)));
}

// A bar in star units with three points and three stars whose glide to its end takes decades of frames,
// so every measured frame moves the bar and checks the next star.
struct ProgressWorld {
    ProgressWorld() {
        RegisterGuiTypes();
        engine::GameObject* const bar = world.CreateGameObject("Bar");
        // The bar stays inactive while components are added and fields are filled in, and is
        // switched on once every reference is in place.
        bar->SetActive(false);
        slider = bar->AddComponent<engine::ui::Slider>();
        slider->SetMaxValue(3.0f);
        std::vector<engine::Ref<engine::GameObject>> points;
        std::vector<engine::Ref<engine::GameObject>> stars;
        for (int i = 0; i < 3; ++i) {
            points.emplace_back(world.CreateGameObject("Point"));
            stars.emplace_back(world.CreateGameObject("Star"));
        }
        auto* const sliderController = bar->AddComponent<SliderController>();
        Set(*sliderController, "m_slider", engine::Ref<engine::ui::Slider>(slider));
        Set(*sliderController, "m_pointsAnimated", points);
        // The huge duration keeps the value strictly between 0 and 3 for the whole run, which the
        // check after the loop relies on.
        Set(*sliderController, "m_timeCompleteBar", 1.0e9f);
        auto* const starsController = bar->AddComponent<StarsController>();
        Set(*starsController, "m_stars", stars);
        progress = bar->AddComponent<ProgressController>();
        Set(*progress, "m_sliderController", engine::Ref<SliderController>(sliderController));
        Set(*progress, "m_starsController", engine::Ref<StarsController>(starsController));
        bar->SetActive(true);
        world.Step();
    }

    engine::World world;
    engine::ui::Slider* slider = nullptr;
    ProgressController* progress = nullptr;
};

// One frame of a filling progress bar: the glide step and the star check.
void BM_ProgressBarFrame(benchmark::State& state) {
    ProgressWorld scene;
    scene.progress->SetPoints(3.0f);
    // The first frame after SetPoints runs before the counter is read, so its one-time work is not
    // counted.
    scene.world.Step();
    const std::size_t before = bench::Allocations();
    for (auto _ : state) scene.world.Step();
    // A value of 0 means the glide never began and 3 means it has ended; either way the loop would
    // have timed an idle bar. Negating the whole condition also catches NaN.
    if (!(scene.slider->value() > 0.0f && scene.slider->value() < 3.0f)) state.SkipWithError("the bar is not gliding");
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ProgressBarFrame);

}  // namespace

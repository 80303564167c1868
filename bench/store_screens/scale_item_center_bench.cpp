/*
 * Times one pass that scales list items by their distance from the centre, and counts its
 * allocations. Setup builds 40 items, each with an icon child, under one content object. The loop
 * shifts the content and calls the scaler directly, without stepping the world.
 */
#include <benchmark/benchmark.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register_ui_types.h"
#include "store_screens/preview/scale_item_center.h"
#include "support/allocation_counter.h"

namespace {

// One scaling pass over a list of 40 item cards spread across the centre, as the part pages
// run it every frame.
void BM_ScaleItemCenterPass(benchmark::State& state) {
    engine::ui::RegisterUiTypes();
    engine::World world;
    const engine::World::Scope scope(world);
    engine::GameObject* const content = world.CreateGameObject("Content");
    auto* const rect = content->AddComponent<engine::ui::RectTransform>();
    for (int i = 0; i < 40; ++i) {
        engine::GameObject* const item = world.CreateGameObject("Item");
        item->transform().SetParent(&content->transform(), false);
        // Cards sit 240 apart, from -4800 for the first through 0 for item 20 to 4560 for the
        // last.
        item->transform().SetLocalPosition({static_cast<float>(i - 20) * 240.0f, 0.0f, 0.0f});
        engine::GameObject* const icon = world.CreateGameObject("Icon");
        icon->transform().SetParent(&item->transform(), false);
    }
    auto* const scale = world.CreateGameObject("List")->AddComponent<ZK::GUI::ScaleItemCenter>();
    scale->SetContent(rect);
    // Must match the name given to each item's child above.
    scale->SetNameObject("Icon");
    scale->SetDistanceStartScale(240.0f);
    scale->SetScales({1.25f, 1.25f, 1.0f}, {0.85f, 0.85f, 1.0f});
    // Runs once the items and settings are in place, and before the baseline, so its allocations
    // are not counted.
    scale->UpdateElements();
    const std::size_t before = bench::Allocations();
    float shift = 0.0f;
    for (auto _ : state) {
        // The content moves a little every frame, as while the list glides.
        content->transform().SetLocalPosition({shift, 0.0f, 0.0f});
        // The shift climbs by 3 to 243, the first value above 240, then restarts at -240.
        shift = shift > 240.0f ? -240.0f : shift + 3.0f;
        scale->Scale();
        benchmark::ClobberMemory();
    }
    state.counters["allocs/pass"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScaleItemCenterPass);

}  // namespace

/*
 * Measures rebuilding a frame's draw data from a populated world, with no window or graphics
 * device set up here. Both draw lists live across iterations and are built once before counting,
 * so the figures describe a repeated frame and not the first. The UI side takes its glyph
 * measurements from a stub that answers from the pixel size alone.
 */
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/rendering/glyph_source.h"
#include "engine/rendering/scene_draw_list.h"
#include "engine/rendering/ui_draw_list.h"
#include "support/allocation_counter.h"
#include "support/run_like_scene.h"

namespace {

// Glyph metrics without a font: what the text layout costs, not the rasteriser.
class FixedGlyphs : public engine::GlyphSource {
public:
    // The one glyph is overwritten by each call, so a pointer from an earlier call shows the
    // latest size. At 20 pixels its first pair is 10 by 20, whichever character is asked for.
    const engine::Glyph* Find(char32_t, int pixelSize) override {
        const float p = static_cast<float>(pixelSize);
        m_glyph = {{p * 0.5f, p}, {0.0f, p}, p * 0.55f, {0.0f, 0.0f, 0.01f, 0.01f}};
        return &m_glyph;
    }
    float Ascent(int pixelSize) override { return static_cast<float>(pixelSize); }
    float LineHeight(int pixelSize) override { return static_cast<float>(pixelSize) * 1.2f; }
    glm::vec2 SolidUv() const override { return glm::vec2(0.0f); }

private:
    engine::Glyph m_glyph;
};

// The CPU side of a rendered frame of a run: the scene's draw batches and the canvas's quads.
void BM_RenderSubmissionOfARunFrame(benchmark::State& state) {
    engine::World world;
    bench::BuildRunLikeScene(world);
    engine::RenderAssetIds ids;
    engine::SceneDrawList scene(ids);
    engine::UiDrawList ui(ids);
    FixedGlyphs glyphs;
    scene.Build(world, 1280, 720);
    ui.Build(world, &glyphs);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        scene.Build(world, 1280, 720);
        ui.Build(world, &glyphs);
        benchmark::DoNotOptimize(scene.batches().data());
        benchmark::DoNotOptimize(ui.vertices().data());
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    // Read after the loop, these describe the last frame built.
    state.counters["instances"] = static_cast<double>(scene.instances().size());
    state.counters["batches"] = static_cast<double>(scene.batches().size() + ui.batches().size());
}
BENCHMARK(BM_RenderSubmissionOfARunFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/math/color.h"
#include "engine/rendering/texture_2d.h"
#include "screens/scratch/brush_stroke.h"
#include "screens/scratch/texture_scale.h"

namespace {

// The mask's cover resized from 1024 x 1024 to 512 x 512 on four threads (the caller one of
// them); the figure to watch is the time per resize, at most 10 ms.
void BilinearResizeOnFourThreads(benchmark::State& state) {
    engine::Texture2D source(1024, 1024);
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) source.SetPixel(x, y, {x / 1024.0f, y / 1024.0f, 0.5f, 1.0f});
    }
    const std::vector<engine::Color> pixels(source.GetPixels().begin(), source.GetPixels().end());
    engine::Texture2D texture(1024, 1024);
    for (auto _ : state) {
        state.PauseTiming();
        texture.Reinitialize(1024, 1024);
        texture.SetPixels(pixels);
        state.ResumeTiming();
        TextureScale::ThreadedScale(texture, 512, 512, true, 4);
        benchmark::DoNotOptimize(texture.GetPixels().data());
    }
}
BENCHMARK(BilinearResizeOnFourThreads)->Unit(benchmark::kMillisecond)->UseRealTime();

// One 64 x 64 brush stroke on a 512 x 512 mask, without the mask's upload; at most 50 us. The
// strokes walk over the mask so most of them scrape fresh pixels.
void StrokeOfASixtyFourPixelBrush(benchmark::State& state) {
    std::vector<engine::Color> mask(512 * 512, engine::Color{0.6f, 0.6f, 0.6f, 1.0f});
    std::vector<engine::Color> brush(64 * 64, engine::Color::clear());
    for (int i = 0; i < 64 * 64; i += 3) brush[static_cast<std::size_t>(i)].a = 0.5f;
    int step = 0;
    for (auto _ : state) {
        const int c0 = (step * 37) % 480;
        const int r0 = (step * 53) % 480;
        ++step;
        benchmark::DoNotOptimize(BrushStroke(mask, 512, 512, brush, 64, 64, c0, r0));
        if (step % 4096 == 0) std::fill(mask.begin(), mask.end(), engine::Color{0.6f, 0.6f, 0.6f, 1.0f});
    }
}
BENCHMARK(StrokeOfASixtyFourPixelBrush)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <memory>

#include "engine/backend/window/window_backend.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/rendering/gl/gl_renderer.h"
#include "engine/register_engine_types.h"
#include "support/run_like_scene.h"

namespace {

// A whole windowed frame of the run-like scene at 1280 x 720 without vsync: events, the world's
// step, submission, GL drawing and the buffer swap. The label names the GL renderer.
void BM_WindowFrameOfARunScene(benchmark::State& state) {
    engine::RegisterEngineTypes();
    engine::WindowOptions options;
    options.vsync = false;
    const std::unique_ptr<engine::WindowBackend> backend = engine::WindowBackend::TryCreate(options);
    if (!backend) {
        state.SkipWithError("no display or no OpenGL 3.3 context");
        return;
    }
    bench::BuildRunLikeScene(backend->world());
    for (int i = 0; i < 5; ++i) backend->Frame(1.0 / 60.0);
    for (auto _ : state) backend->Frame(1.0 / 60.0);
    state.SetLabel(backend->rendererName());
    state.counters["draw calls"] = static_cast<double>(backend->renderer().drawCalls());
}
BENCHMARK(BM_WindowFrameOfARunScene)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

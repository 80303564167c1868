/*
 * Times two parts of the animation system: writing a clip's pose to objects, and advancing an
 * animator's state graph. Both build their data from JSON text held in the code, so no asset files
 * are needed. Parsing and scene setup come before the allocation count is read, which leaves only
 * sampling or stepping in the reported figures.
 */
#include <benchmark/benchmark.h>

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/register_animation_types.h"
#include "engine/core/world.h"
#include "support/allocation_counter.h"

namespace {

// Each key begins with its time and value, so x goes 0, 1, 0 at times 0, 0.5 and 1. Curves without
// a path act on the sampled object itself; the third looks for an object named "Child" below it.
constexpr const char* kClip = R"({"name": "Pose", "curves": [
    {"property": "localPosition.x", "curve": {"keys": [[0, 0, 1, 1], [0.5, 1, 0, 0], [1, 0, -1, -1]]}},
    {"property": "localScale.y", "curve": {"keys": [[0, 0, 2, 2], [1, 1, 0, 0]]}},
    {"path": "Child", "property": "localEulerAngles.z", "curve": {"keys": [[0, 0, 0, 0], [1, 90, 0, 0]]}}]})";

// Writing the pose of a three-curve clip at an arbitrary time.
void BM_SampleClip(benchmark::State& state) {
    engine::World world;
    const auto clip = engine::AnimationClip::FromText("Clips/Pose", kClip);
    engine::GameObject* root = world.CreateGameObject("Root");
    // The name has to match the path in the clip, or the third curve would have nothing to write
    // to.
    world.CreateGameObject("Child")->transform().SetParent(&root->transform(), false);
    float time = 0.0f;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        clip->SampleAnimation(*root, time);
        // Time climbs by 0.01 to just past the clip's last key at 1 and then restarts, so samples
        // fall on keys, between them and slightly beyond the end.
        time = time > 1.0f ? 0.0f : time + 0.01f;
    }
    state.counters["allocs/sample"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SampleClip);

// One animator step of a two-state graph that keeps cycling through a trigger and an exit time.
void BM_AnimatorStep(benchmark::State& state) {
    engine::RegisterAnimationTypes();
    engine::World world;
    const auto controller = engine::AnimatorController::FromText("Animators/Cycle", R"({
        "parameters": [{"name": "Go", "type": "trigger"}],
        "layers": [{"states": [{"name": "Idle"}, {"name": "Run", "length": 0.1}],
          "transitions": [{"from": "Idle", "to": "Run", "conditions": [{"parameter": "Go", "mode": "if"}]},
                          {"from": "Run", "to": "Idle", "exitTime": 1}]}]})");
    auto* animator = world.CreateGameObject("Animated")->AddComponent<engine::Animator>();
    animator->SetController(controller.get());
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        // Set before every step so that Idle can leave again whenever Run has returned to it. Run
        // lasts 0.1, about two steps of 0.05.
        animator->SetTrigger("Go");
        animator->StepLayers(0.05f);
    }
    state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(bench::Allocations() - before),
                                                       benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AnimatorStep);

}  // namespace

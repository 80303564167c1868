/*
 * Times the per-frame work of two effects: rebuilding a trail's ribbon and moving particles along
 * a path. Each benchmark builds a small world and steps it until the component carries its load,
 * then calls the component's own update directly, so the rest of a world frame stays out of the
 * timing. The load reached is reported as a counter beside the time.
 */
#include <benchmark/benchmark.h>

#include <cstddef>

#include "character/particles/particle_path_flow.h"
#include "character/trail/local_trail_renderer.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/particle_system.h"

namespace {

// A trail of 100 points standing still: each frame moves its newest point and rebuilds the
// ribbon from all of them.
void TrailRebuild(benchmark::State& state) {
    engine::World world;
    engine::GameObject* holder = world.CreateGameObject("Holder");
    engine::GameObject* object = world.CreateGameObject("Trail owner");
    object->transform().SetParent(&holder->transform());
    auto* trail = object->AddComponent<LocalTrailRenderer>();
    // A lifetime this long keeps old points from running out while the loop is timed, so the load
    // stays constant.
    trail->lifeTime = 1e6f;
    trail->optimizeCount = 1000;
    trail->colors = {engine::Color::white(), {1.0f, 0.0f, 0.0f, 1.0f}, engine::Color::clear()};
    trail->widths = {0.5f, 0.2f, 0.0f};
    world.Step();
    // Each move of 1.5 units is followed by a full step. The limit of 1000 moves ends the loop
    // even if the trail stops growing, and the count check below then reports it.
    for (int i = 0; trail->pointCnt < 99 && i < 1000; ++i) {
        object->transform().SetPosition({0.0f, 0.0f, static_cast<float>(i) * 1.5f});
        world.Step();
    }
    trail->Update();  // the last move still lies ahead of point 1: one more point, then only moves
    if (trail->pointCnt != 100) {
        state.SkipWithError("the trail did not reach 100 points");
        return;
    }
    for (auto _ : state) {
        trail->Update();
        benchmark::DoNotOptimize(trail->mesh()->vertices().data());
    }
    state.counters["points"] = static_cast<double>(trail->pointCnt);
}
BENCHMARK(TrailRebuild);

// A path of eight points with 500 live particles driven along it each frame.
void PathFlowFrame(benchmark::State& state) {
    constexpr int kParticles = 500;
    engine::World world;
    engine::GameObject* object = world.CreateGameObject("Flow");
    // Kept inactive until the path points and settings are in place, so the components first run
    // with all eight points present.
    object->SetActive(false);
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->playOnAwake = false;
    system->maxParticles = kParticles;
    system->startLifetime = 1e4f;
    for (int i = 0; i < 8; ++i) {
        engine::GameObject* point = world.CreateGameObject("p");
        point->transform().SetParent(&object->transform());
        // The path zigzags: x alternates between 0 and 2 while z grows by 3, so point 3 lies at
        // (2, 0, 9) and the last at (2, 0, 21).
        point->transform().SetLocalPosition({static_cast<float>(i % 2) * 2.0f, 0.0f, static_cast<float>(i) * 3.0f});
    }
    auto* flow = object->AddComponent<ParticlePathFlow>();
    flow->pathWidth = 1.0f;
    object->SetActive(true);
    world.Step();
    for (std::size_t i = 0; i < flow->particle_trackerArray.size(); ++i) {
        PathParticleTracker& tracker = flow->particle_trackerArray[i];
        tracker.particle.startLifetime = 1e4f;
        // Spreads the ages evenly: tracker 0 has its full 10000 left, tracker 250 has 5000 and
        // tracker 499 about 20.
        tracker.particle.remainingLifetime = 1e4f * (1.0f - static_cast<float>(i) / kParticles);
        tracker.distance = 0.5f;
        tracker.rotation = static_cast<float>(i);
    }
    for (auto _ : state) {
        flow->LateUpdate();
        benchmark::DoNotOptimize(system->particles().data());
    }
    state.counters["particles"] = static_cast<double>(flow->particle_count);
}
BENCHMARK(PathFlowFrame);

}  // namespace

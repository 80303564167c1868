#include <benchmark/benchmark.h>

#include <any>
#include <cmath>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/random.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "run/rules/offline_game_rules.h"
#include "run/runner/character_balance_input.h"
#include "run/runner/zorvik_character.h"
#include "support/allocation_counter.h"
#include "support/runner_floor_scene.h"
#include "track/obstacles/obstacle_controller.h"

namespace {

using Scene = bench::RunnerFloorScene;

// A revive whose clearing search runs all 101 passes: 60 obstacles on the ray ahead, each a
// hit of every pass, and behind them an indestructible wall whose respawn point is the
// runner's own spot, so the way never clears.
void BM_ReviveWithAllClearingPasses(benchmark::State& state) {
    Scene scene;
    const auto* obstacleType = engine::TypeRegistry::Instance().Get<ObstacleController>();
    for (int i = 0; i < 60; ++i) {
        engine::GameObject* body = scene.Box({0, 0.5f, 2.0f + 0.5f * static_cast<float>(i)}, {2, 3, 0.1f}, "Obstacle");
        body->AddComponent<ObstacleController>();
    }
    engine::GameObject* wall = scene.Box({0, 0.5f, 33}, {2, 3, 0.5f}, "Obstacle");
    auto* obstacle = wall->AddComponent<ObstacleController>();
    obstacleType->FindField("m_indestructible")->set(*obstacle, std::any(true));
    auto* line = scene.world.CreateGameObject("respawn")->AddComponent<engine::BezierSplineComponent>();
    line->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, 0.01f}, {0, 0, 0.02f}, {0, 0, 0.03f}}));
    obstacleType->FindField("m_respawnPath")->set(*obstacle, std::any(engine::Ref<engine::BezierSplineComponent>(line)));

    auto* rules = scene.world.CreateGameObject("Rules")->AddComponent<ZK::OfflineGameRules>();
    rules->SetCharacter(scene.runner);
    rules->Initialize();
    scene.runner->transform().SetPosition({0, 0, 0});
    rules->OnRevive(ReviveType::Coins);
    int revives = 0;
    for (auto _ : state) {
        rules->OnRevive(ReviveType::Coins);
        // The smoke of each revive lives 2 s: let the world drop it now and then.
        if (++revives % 100 == 0) {
            state.PauseTiming();
            for (int i = 0; i < 150; ++i) scene.world.Step(scene.world.time().fixedDeltaTime);
            scene.runner->transform().SetPosition({0, 0, 0});
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ReviveWithAllClearingPasses)->Unit(benchmark::kMicrosecond);

// One frame of the balance input without taps: the noise and the tilt animation.
void BM_BalanceFrame(benchmark::State& state) {
    Scene scene;
    scene.world.random().InitState(3);
    auto* balance = scene.world.CreateGameObject("BalanceInput")->AddComponent<CharacterBalanceInput>();
    balance->SetArmature(scene.runner->armature());
    balance->SetMotorObject(&scene.runner->gameObject());
    scene.world.Step(scene.world.time().fixedDeltaTime);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        balance->Update();
        // Kept balancing: a fall freezes the animation.
        if (std::abs(balance->balanceTilt) > 0.9f) balance->StartBalance();
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BalanceFrame);

}  // namespace

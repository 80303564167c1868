/*
 * Times two pieces of running gameplay on the runner floor scene: a board handler clearing
 * obstacles among 300 colliders, and the fixed update of four punch projectiles. Each loop calls
 * the method itself instead of stepping the world, and reports allocations beside the time.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/resources/resources.h"
#include "run/boards/common_board_handler.h"
#include "run/punch/boomerang_movement.h"
#include "run/punch/boomerang_statics.h"
#include "run/runner/zorvik_character.h"
#include "support/allocation_counter.h"
#include "support/runner_floor_scene.h"
#include "track/obstacles/obstacle_controller.h"

namespace {

using Scene = bench::RunnerFloorScene;

// The clearing after a front hit, over 300 solid colliders within the radius: indestructible
// obstacles, so every call visits all of them and destroys none.
void BM_DeleteObstaclesOverThreeHundredColliders(benchmark::State& state) {
    Scene scene;
    const engine::FieldInfo* indestructible =
        engine::TypeRegistry::Instance().Get<ObstacleController>()->FindField("m_indestructible");
    for (int i = 0; i < 300; ++i) {
        // Six columns and fifty rows: x runs from -2.5 to 2.5 and z from -3.5 to 3.85. The last
        // body, i = 299, is in column 5 and row 49.
        const float x = static_cast<float>(i % 6) - 2.5f;
        const float z = static_cast<float>(i / 6) * 0.15f - 3.5f;
        engine::GameObject* body = scene.Box({x, 1, z}, {0.5f, 2, 0.1f}, i % 2 ? "Obstacle" : "Default");
        indestructible->set(*body->AddComponent<ObstacleController>(), std::any(true));
    }
    auto* handler = scene.runner->gameObject().AddComponent<ZK::CommonBoardHandler>();
    handler->Initialize(10.0f, 10.0f, nullptr);
    // One call before the count, so that anything only a first call allocates stays out of the
    // figure.
    handler->DeleteObstacles();
    const std::size_t before = bench::Allocations();
    for (auto _ : state) handler->DeleteObstacles();
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DeleteObstaclesOverThreeHundredColliders);

// Four punch projectiles' own work in one physics step: the spin and the floor probe.
void BM_FourProjectilesPerPhysicsStep(benchmark::State& state) {
    Scene scene;
    // Projectiles that outlive the run.
    scene.world.services().Get<BoomerangStatics>() = {.time = 1.0e6f, .obstacles = 3};
    const engine::GameObject* source = scene.world.resources().LoadTemplate("Prefabs/Pickups/PunchProjectile");
    std::vector<BoomerangMovement*> projectiles;
    for (int i = 0; i < 4; ++i) {
        // The copies stand side by side, 3 units apart, at x = -4.5, -1.5, 1.5 and 4.5.
        engine::GameObject* copy =
            scene.world.Instantiate(*source, {static_cast<float>(i) * 3.0f - 4.5f, 0, 10}, engine::Quat::identity);
        projectiles.push_back(copy->GetComponent<BoomerangMovement>());
    }
    // Gives the new copies one full step before their update is called by hand.
    scene.world.Step(scene.world.time().fixedDeltaTime);
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        for (BoomerangMovement* projectile : projectiles) projectile->FixedUpdate();
    }
    // One iteration updates all four projectiles, so the figure is for the four together, not for
    // one.
    state.counters["allocs/step"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FourProjectilesPerPhysicsStep);

}  // namespace

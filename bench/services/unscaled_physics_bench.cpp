#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/register_engine_types.h"
#include "services/crosspromotion/bubble_controller.h"
#include "services/crosspromotion/unscaled_physics_controller.h"
#include "services/crosspromotion/unscaled_physics_object.h"
#include "services/register_types.h"
#include "support/allocation_counter.h"

namespace {

// The main menu's bubble area: 12 floating bubbles in a loose grid, neighbours touching, and
// 4 boxes along the edges touching the outer ones, all registered with a controller.
struct BubbleArea {
    BubbleArea() {
        engine::RegisterEngineTypes();
        RegisterServicesTypes();
        controller = world.CreateGameObject("Physics")->AddComponent<UnscaledPhysicsController>();
        controller->SetTimeStep(0.0f);
        controller->SetCameraBounds({engine::Vector3(0.0f), engine::Vector3(8.0f, 5.0f, 0.0f)});
        for (int i = 0; i < 12; ++i) {
            engine::GameObject* const object = world.CreateGameObject("Bubble");
            object->transform().SetPosition({-5.0f + 1.1f * static_cast<float>(i % 4) * 2.0f, -2.0f + 1.9f * static_cast<float>(i / 4), 0.0f});
            object->AddComponent<engine::CircleCollider2D>()->SetRadius(1.2f);
            bodies.push_back(object->AddComponent<UnscaledPhysicsObject>());
            bubbles.push_back(object->AddComponent<BubbleController>());
            bodies.back()->SetVelocity({0.5f, -0.3f, 0.0f});
        }
        const glm::vec3 walls[] = {{0.0f, 3.5f, 0.0f}, {0.0f, -3.5f, 0.0f}, {-6.5f, 0.0f, 0.0f}, {3.2f, 0.0f, 0.0f}};
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* const object = world.CreateGameObject("Wall");
            object->transform().SetPosition(walls[i]);
            object->AddComponent<engine::BoxCollider2D>()->SetSize(i < 2 ? glm::vec2(17.0f, 1.4f) : glm::vec2(1.4f, 11.0f));
            object->AddComponent<UnscaledPhysicsObject>();
        }
        world.Step(1.0 / 60.0);
        controller->Init();
    }

    engine::World world;
    const engine::World::Scope scope{world};
    UnscaledPhysicsController* controller = nullptr;
    std::vector<UnscaledPhysicsObject*> bodies;
    std::vector<BubbleController*> bubbles;
};

// One collision step: contacts of every pair, the comparison with the last step and the
// reports to the bubbles (after the first step most contacts go on, as bubbles rest together).
void BM_CollisionStep12Bubbles4Boxes(benchmark::State& state) {
    BubbleArea area;
    area.controller->Step();
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        area.controller->Step();
        benchmark::ClobberMemory();
    }
    state.counters["contacts"] = static_cast<double>(area.controller->collisions().size());
    state.counters["allocs_per_step"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CollisionStep12Bubbles4Boxes)->Unit(benchmark::kMicrosecond);

// The per-frame motion of 12 floating bubbles: each bubble's damping and speed limit, then its
// body's damping and move.
void BM_Motion12Bodies(benchmark::State& state) {
    BubbleArea area;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        for (std::size_t i = 0; i < area.bodies.size(); ++i) {
            area.bubbles[i]->Update();
            area.bodies[i]->Update();
        }
        benchmark::ClobberMemory();
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Motion12Bodies)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "net/register_types.h"
#include "race/bots/tovo_character_ia.h"
#include "race/register_types.h"
#include "run/runner/zorvik_character.h"
#include "screens/register_types.h"
#include "support/allocation_counter.h"

namespace {

// A runner with the bot driver from their templates on the game's 50-unit street, four of them
// in a row, with the track's obstacle templates spread over the lanes, and a cruiser across
// the runner's lane 12 units ahead.
struct BotStreet {
    BotStreet() {
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        for (int i = 0; i < 4; ++i) Place("Prefabs/Track/Street50", {0.0f, 0.0f, 50.0f * static_cast<float>(i) - 20.0f});
        constexpr std::string_view kObstacles[] = {"Prefabs/Track/Obstacles/Cone", "Prefabs/Track/Obstacles/Coco",
                                                   "Prefabs/Track/Obstacles/CustomJumpFence",
                                                   "Prefabs/Track/Obstacles/Tovo"};
        for (int i = 0; i < 16; ++i) {
            const float lane = static_cast<float>(i % 3 - 1) * 3.0f;
            Place(kObstacles[i % 4], {lane, 0.0f, 30.0f + 10.0f * static_cast<float>(i)});
        }
        Place("Prefabs/Track/Obstacles/Cruiser", {0.0f, 0.0f, 12.0f});
        const engine::GameObject* const source = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        runner = world.Instantiate(*source)->GetComponent<ZorvikCharacter>();
        driver = TovoCharacterIA::AttachTo(*runner);
        world.Step(world.time().fixedDeltaTime);
        up = Probe("Upper");
        low = Probe("Low");
        mid = Probe("Mid");
    }
    void Place(const std::string_view path, const engine::Vector3& at) {
        const engine::GameObject* const source = world.resources().LoadTemplate(path);
        if (source) world.Instantiate(*source)->transform().SetPosition(at);
    }
    engine::Vector3 Probe(const char* name) const {
        const engine::Transform* const probe = runner->transform().Find(std::string("Checks/") + name);
        return probe ? probe->position() : engine::Vector3(0.0f);
    }

    engine::World world;
    engine::World::Scope scope{world};
    ZorvikCharacter* runner = nullptr;
    TovoCharacterIA* driver = nullptr;
    engine::Vector3 up{0.0f};
    engine::Vector3 low{0.0f};
    engine::Vector3 mid{0.0f};
};

// One bot's decision of a frame: three probes of the lane, the cruiser ahead closes it, then
// one side check (the floor ray, the side sweep and the three probes of the left lane).
void BM_BotGetMovementWallThenSideCheck(benchmark::State& state) {
    BotStreet street;
    const auto expected = TovoCharacterIA::Left;
    const std::size_t before = bench::Allocations();
    for (auto _ : state) {
        const auto input = street.driver->GetMovement(street.up, street.low, street.mid, {0.0f, 0.0f, 1.0f}, 20.0f,
                                                      TovoCharacterIA::Left | TovoCharacterIA::Right);
        if (input != expected) state.SkipWithError("the bot did not choose the left lane");
        benchmark::DoNotOptimize(input);
    }
    state.counters["allocs/iter"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BotGetMovementWallThenSideCheck);

// The same bot in the left lane, where the street ahead is clear: the three probes alone.
void BM_BotGetMovementClearLane(benchmark::State& state) {
    BotStreet street;
    const engine::Vector3 left{-3.0f, 0.0f, 0.0f};
    for (auto _ : state) {
        const auto input = street.driver->GetMovement(street.up + left, street.low + left, street.mid + left,
                                                      {0.0f, 0.0f, 1.0f}, 20.0f,
                                                      TovoCharacterIA::Left | TovoCharacterIA::Right);
        benchmark::DoNotOptimize(input);
    }
}
BENCHMARK(BM_BotGetMovementClearLane);

}  // namespace

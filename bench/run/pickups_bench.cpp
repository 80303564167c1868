#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/register_engine_types.h"
#include "foundation/register_types.h"
#include "engine/resources/resources.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/pool_object.h"
#include "run/pickups/coin_handler.h"
#include "run/pickups/coin_magnet.h"
#include "run/pickups/collectable.h"
#include "run/register_types.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"
#include "support/allocation_counter.h"
#include "testing/register_testing_types.h"
#include "track/register_types.h"

namespace {

// The runner template and the base rules, current.
class PickupScene {
public:
    PickupScene() {
        engine::RegisterEngineTypes();
        RegisterFoundationTypes();
        RegisterTrackTypes();
        RegisterRunTypes();
        RegisterTestingTypes();
        const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        runner = world.Instantiate(*source)->GetComponent<ZorvikCharacter>();
        rules = world.CreateGameObject("Rules")->AddComponent<GameRules>();
        rules->Initialize();
        world.Step(world.time().fixedDeltaTime);
    }

    engine::World world;
    ZorvikCharacter* runner = nullptr;
    GameRules* rules = nullptr;
};

// 200 coins caught by one coin magnet and on their way: one frame moves every one of them.
// The pulls never end (a grab time of days) and the physics step is left out, so a frame is the
// pulls' routines and the world's own cost of the scene.
void BM_TwoHundredCoinPulls(benchmark::State& state) {
    PickupScene scene;
    engine::World& world = scene.world;
    for (int i = 0; i < 200; ++i) {
        engine::GameObject* coin = world.CreateGameObject("Coin");
        coin->SetTag("Coin");
        coin->transform().SetPosition({static_cast<float>(i % 5) - 2.0f, 1.0f, 2.0f + 0.1f * static_cast<float>(i)});
        coin->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
        coin->AddComponent<Collectable>()->SetCollectableEventId(TovoEvent::CollectableEvents::Coin);
    }
    auto* magnet = scene.runner->gameObject().AddComponent<CoinMagnet>();
    magnet->StartMagnet(40.0f, 1.0e6f, &scene.runner->gameObject());
    world.Step(world.time().fixedDeltaTime);
    world.RemoveSystem(world.physics());
    if (magnet->pullCount() != 200) state.SkipWithError("not every coin was caught");
    const std::size_t before = bench::Allocations();
    for (auto _ : state) world.Step(world.time().fixedDeltaTime);
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    state.counters["pulls"] = magnet->pullCount();
}
BENCHMARK(BM_TwoHundredCoinPulls);

// One coin contact of the runner through the coin handler: the coin's collider goes off, the
// event reaches the handler, the coins are added and the pooled coin is given back (hidden).
// Taking the coin from the pool again is left out of the timing (timed by hand around the contact).
void BM_CoinContactThroughItsHandler(benchmark::State& state) {
    PickupScene scene;
    engine::World& world = scene.world;
    auto* handler = scene.runner->gameObject().AddComponent<CoinHandler>();
    handler->Initialize();
    engine::GameObject* coin = world.Instantiate(*world.resources().LoadTemplate("Prefabs/Pickups/Coin"));
    world.Step(world.time().fixedDeltaTime);
    world.RemoveSystem(world.physics());
    auto* collectable = coin->GetComponent<Collectable>();
    auto* pooled = coin->GetComponent<PoolObject>();
    engine::Collider& capsule = *scene.runner->GetComponent<engine::CapsuleCollider>();
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = bench::Allocations();
        const auto start = std::chrono::steady_clock::now();
        collectable->OnTriggerEnter(capsule);
        const auto end = std::chrono::steady_clock::now();
        allocations += bench::Allocations() - before;
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        pooled->SetIsActive(true);
    }
    state.counters["allocs/contact"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (scene.rules->coinValue() < static_cast<float>(state.iterations())) state.SkipWithError("coins were not counted");
}
BENCHMARK(BM_CoinContactThroughItsHandler)->UseManualTime();

}  // namespace

/*
 * Times two parts of coin spawning: the frame that places a whole line, and the premium decision
 * for one coin. CoinWorld builds the street, pools, manager and module for both. In the line
 * benchmark each iteration gives back the previous coins and adds a fresh line with the clock
 * stopped, then times a single world step. The allocation counter is read on both sides of that
 * step, so the setup stays out of the count.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/service_registry.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/register_physics_types.h"
#include "foundation/register_types.h"
#include "foundation/util/global_pool.h"
#include "foundation/util/pool.h"
#include "foundation/util/pool_object.h"
#include "platform/remote_config/built_in_remote_defaults.h"
#include "platform/remote_config/local_remote_config_service.h"
#include "support/allocation_counter.h"
#include "track/coins/coin_spawner_flat.h"
#include "track/coins/coin_spawner_manager.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "track/path/path_controller.h"
#include "track/register_types.h"
#include "track/street/street_controller.h"

namespace {

constexpr int kCoins = 40;

// A path of one straight street of 400 with a module on it, a pool already holding the coins
// of a line and a started coin manager reading the built-in remote defaults.
class CoinWorld {
public:
    CoinWorld() {
        engine::RegisterPhysicsTypes();
        RegisterFoundationTypes();
        RegisterTrackTypes();
        // The service is already installed in the world here, because m_scope is initialised
        // before the constructor body runs.
        m_remote.SetDefaultsAsync(platform::BuiltInRemoteDefaults::Get(), {});
        path = world.CreateGameObject("Path")->AddComponent<PathController>();
        StreetController* street = Street(400.0f);
        path->AddToPath(street);
        world.CreateGameObject("Pool")->AddComponent<GlobalPool>();
        manager = world.CreateGameObject("Coins")->AddComponent<CoinSpawnerManager>();
        for (const coinTypes type : {coinTypes::Common, coinTypes::Premium}) {
            engine::GameObject* prefab = world.CreateTemplateObject(type == coinTypes::Common ? "Coin" : "Premium");
            // Free coins stay in the pool for the whole run.
            prefab->AddComponent<PoolObject>()->timeToLive = 1.0e9f;
            manager->SetPrefab(type, prefab);
            // 41 objects of each type are made up front, so the pools can serve a line of 40 even
            // if all its coins are of one type.
            GlobalPool::instance()->Preinstantiate(prefab, kCoins + 1);
        }
        module = world.CreateGameObject("Module")->AddComponent<ObstacleModule>();
        module->transform().SetParent(&street->transform(), false);
        // This step runs before any line exists, which keeps the first frame of the objects above
        // out of the timed loop.
        world.Step();
    }
    // The wait happens while m_remote still exists, since members are destroyed only after this
    // body.
    ~CoinWorld() { m_remote.WaitForWorkers(); }

    // A flat line of kCoins coins in the centre lane, ready to start on the next frame.
    void AddLine() {
        engine::GameObject* object = world.CreateGameObject("Line");
        object->transform().SetParent(&module->transform(), false);
        object->transform().SetLocalPosition({0.0f, 0.0f, 10.0f});
        // Repeats the local position set above; keep the two equal when moving the line.
        object->AddComponent<ObstacleController>()->SetModulePosition({0.0f, 0.0f, 10.0f});
        auto* line = object->AddComponent<CoinSpawnerFlat>();
        line->SetPathPositions({{40.0f, 0.0f, 1.0f, 1.0f}, {40.0f, 3.0f, 1.0f, 1.0f, false, true}});
    }
    // Gives the module's coins back to their pools.
    void ReturnCoins() {
        // The module also holds the Line objects, which get no PoolObject in AddLine() and are
        // passed over.
        for (const engine::Transform* child : module->transform().children()) {
            if (auto* pooled = child->gameObject().GetComponent<PoolObject>()) pooled->SetInactive();
        }
    }

    engine::World world;
    PathController* path = nullptr;
    CoinSpawnerManager* manager = nullptr;
    ObstacleModule* module = nullptr;

private:
    StreetController* Street(float length) {
        engine::GameObject* object = world.CreateGameObject("Street");
        auto* curve = object->AddComponent<engine::BezierSplineComponent>();
        // Four evenly spaced points on a line make a cubic Bezier of constant speed, so the curve
        // parameter grows evenly with distance. A length of 400 puts the inner points at about
        // 133.3 and 266.7.
        curve->SetSpline(*engine::BezierSpline::Create(
            {{0, 0, 0}, {0, 0, length / 3.0f}, {0, 0, 2.0f * length / 3.0f}, {0, 0, length}}));
        auto* street = object->AddComponent<StreetController>();
        street->SetPathCurve(curve);
        // The length goes in through the registered field, so RegisterTrackTypes() has to run
        // first and the name has to match the registration.
        engine::TypeRegistry::Instance().Get<StreetController>()->FindField("m_streetLength")->set(*street, std::any(length));
        engine::GameObject* floor = world.CreateGameObject("Floor");
        floor->SetLayer(engine::Layers::NameToLayer("Floor"));
        floor->transform().SetParent(&object->transform(), false);
        auto* box = floor->AddComponent<engine::BoxCollider>();
        box->SetSize({9.0f, 0.2f, length});
        // The street starts at its origin, so the box is moved forward by half its length: for 400
        // it covers z = 0 to 400, with its top at y = 0.
        box->SetCenter({0.0f, -0.1f, length / 2.0f});
        return street;
    }

    // Keep this order: m_scope installs m_remote into world, and destruction runs in reverse, so
    // the scope goes first, then the service, then the world.
    platform::LocalRemoteConfigService m_remote;
    engine::ServiceRegistry::Scope<platform::RemoteConfigService> m_scope =
        world.services().Install<platform::RemoteConfigService>(m_remote);
};

// The frame in which a flat line of 40 coins starts and places them all from a warm pool.
void BM_FlatLineOfFortyCoins(benchmark::State& state) {
    CoinWorld run;
    std::size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        run.ReturnCoins();
        run.AddLine();
        const std::size_t before = bench::Allocations();
        state.ResumeTiming();
        run.world.Step();
        state.PauseTiming();
        // Summed per iteration, because one difference over the whole loop would include what
        // ReturnCoins() and AddLine() allocate.
        allocations += bench::Allocations() - before;
        state.ResumeTiming();
    }
    // kAvgIterations divides the sum by the iterations: 1200 allocations in 400 iterations show as
    // 3.
    state.counters["allocs/line"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["coins"] = static_cast<double>(
        GlobalPool::instance()->FindPool(run.manager->prefab(coinTypes::Common))->Count());
}
BENCHMARK(BM_FlatLineOfFortyCoins)->Unit(benchmark::kMicrosecond);

// One coin counted by the premium rule.
void BM_IsPremiumCoin(benchmark::State& state) {
    CoinWorld run;
    for (auto _ : state) benchmark::DoNotOptimize(run.manager->IsPremiumCoin());
}
BENCHMARK(BM_IsPremiumCoin);

}  // namespace

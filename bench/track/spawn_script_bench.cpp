/*
 * Measures two steps of street building on prepared data: choosing the next street from a large
 * registry, and initialising a module of obstacles on a street. Each scene class builds its world
 * in the constructor and exposes pointers into it. Each benchmark first runs its call untimed,
 * then reads the allocation counter, loops, and reports the difference per iteration. The reported
 * allocations are thus those of repeated calls, not of the first one.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <string>
#include <vector>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/random.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "run/rules/game_rules.h"
#include "support/allocation_counter.h"
#include "track/environment/street_transition.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/obstacles/obstacle_module.h"
#include "track/register_types.h"
#include "track/registry/prefab_manager.h"
#include "track/spawn/spawn_script.h"
#include "track/street/street_controller.h"

namespace {

constexpr int kTypes = 10;
constexpr int kStreetsPerType = 20;

EnviromentType Type(int index) {
    EnviromentType type;
    // Each index gets a bit of its own, so no two types share a style: index 3 gives 1 << 3 = 8.
    // Indexes have to stay below 31 to keep the value positive.
    type.AddStyle(EnviromentCity::Generic, std::int32_t{1} << index);
    type.SetLanes(EnviromentLaneWidth::Three);
    return type;
}

void SetScriptField(engine::Component& component, const char* field, std::any value) {
    // std::any keeps the exact type it is given, so callers pass the field's own type, such as
    // 100.0f and not 100 for a float.
    component.typeInfo()->FindField(field)->set(component, value);
}

// Rules holding a registry of 200 street templates in 10 types that each allow only their own
// type next, a transition from every type to the next, and 3 modules per type; a script whose
// ten elements walk the types in order, 2 to 5 streets each.
class TwoHundredStreets {
public:
    TwoHundredStreets() {
        RegisterTrackTypes();
        // A fixed seed, set before anything else uses the world, makes the random choices repeat
        // from run to run.
        world.random().InitState(1);
        auto* rules = world.CreateGameObject("Rules")->AddComponent<GameRules>();
        std::vector<engine::Ref<StreetController>> streets;
        std::vector<StreetTransition> transitions;
        std::vector<engine::Ref<ObstacleModule>> modules;
        std::vector<SpawnScriptElement> elements;
        for (int t = 0; t < kTypes; ++t) {
            // Both arguments are the same type, so these streets allow no change of type; only the
            // transitions below lead from one type to another.
            for (int i = 0; i < kStreetsPerType; ++i) streets.emplace_back(Street("street", Type(t), Type(t)));
            StreetTransition transition;
            transition.typesInEnv = Type(t);
            // The modulo closes the ring: type 9 leads to (9 + 1) % 10 = 0, so the types can be
            // walked again from the start.
            transition.typesOutEnv = Type((t + 1) % kTypes);
            transition.streetController = Street("transition", Type(t), Type((t + 1) % kTypes));
            transitions.push_back(transition);
            for (int m = 0; m < 3; ++m) {
                auto* module = world.CreateTemplateObject("module")->AddComponent<ObstacleModule>();
                module->SetEnviromentType(Type(t));
                modules.emplace_back(module);
            }
            SpawnScriptElement element;
            element.enviromentMask = Type(t);
            element.min = 2;
            element.max = 5;
            elements.push_back(element);
        }
        engine::GameObject* registrySource = world.CreateTemplateObject("Registry");
        auto* authored = registrySource->AddComponent<PrefabManager>();
        SetScriptField(*authored, "m_serializedStreets", streets);
        SetScriptField(*authored, "m_serializedTransitions", transitions);
        SetScriptField(*authored, "m_serializedObstacles", modules);
        // The lists are set on the template first, and the rules receive the PrefabManager of an
        // instance made from it. A list changed on the template after this line is not part of
        // that setup.
        rules->SetPrefabList(world.Instantiate(*registrySource)->GetComponent<PrefabManager>());

        engine::GameObject* scriptSource = world.CreateTemplateObject("Script");
        SetScriptField(*scriptSource->AddComponent<SpawnScript>(), "m_elements", elements);
        script = world.Instantiate(*scriptSource)->GetComponent<SpawnScript>();
    }

    engine::World world;
    SpawnScript* script = nullptr;

private:
    StreetController* Street(const char* name, const EnviromentType& type, const EnviromentType& next) {
        auto* street = world.CreateTemplateObject(name)->AddComponent<StreetController>();
        street->SetEnviromentType(type);
        street->SetAllowedNextEnviromentTypes(next);
        return street;
    }
};

void BM_GetNextStreet200Templates10Types(benchmark::State& state) {
    // Ten elements of at most 5 streets make 50, or 60 with a transition after each element, so
    // the 100 calls below cover a full walk through the types.
    TwoHundredStreets track;
    // One whole cycle first, so every buffer has its size.
    for (int i = 0; i < 100; ++i) track.script->GetNextStreet();
    // Read after the untimed calls, so neither building the registry nor growing the buffers
    // counts. One difference is enough here because the loop does nothing but the measured call.
    const std::size_t before = bench::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(track.script->GetNextStreet());
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GetNextStreet200Templates10Types);

// A straight street of 100 and a module of 20 obstacles spread over its lanes and length.
class TwentyObstacles {
public:
    TwentyObstacles() {
        RegisterTrackTypes();
        engine::GameObject* road = world.CreateGameObject("street");
        auto* curve = road->AddComponent<engine::BezierSplineComponent>();
        curve->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, 33.3f}, {0, 0, 66.6f}, {0, 0, 100}}));
        street = road->AddComponent<StreetController>();
        street->SetPathCurve(curve);
        SetScriptField(*street, "m_streetLength", 100.0f);
        module = world.CreateGameObject("module")->AddComponent<ObstacleModule>();
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* child = world.CreateGameObject("obstacle");
            child->transform().SetParent(&module->transform(), false);
            // Lanes repeat every three obstacles while the distance grows by 5: i = 4 sits at x =
            // 0, z = 20, and the last one at x = 0, z = 95, still within the street's 100.
            child->AddComponent<ObstacleController>()->SetModulePosition({3.0f * static_cast<float>(i % 3 - 1), 0, 5.0f * i});
        }
    }

    engine::World world;
    StreetController* street = nullptr;
    ObstacleModule* module = nullptr;
};

void BM_ModuleInitialize20Obstacles(benchmark::State& state) {
    TwentyObstacles track;
    // The first call is left out of time and count, so the loop shows what initialising the same
    // module again costs.
    track.module->Initialize(*track.street);
    const std::size_t before = bench::Allocations();
    // Module and street stay the same throughout, so every iteration repeats the work on the same
    // 20 obstacles.
    for (auto _ : state) track.module->Initialize(*track.street);
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ModuleInitialize20Obstacles);

}  // namespace

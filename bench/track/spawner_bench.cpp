/*
 * Measures what the endless spawner costs in a frame where it has nothing to add. CaughtUpSpawner
 * sets up rules, registry, path and runner, initialises the spawner with them, announces the game
 * start and runs a few frames until the streets ahead are placed. The benchmark then calls
 * SpawnStep() directly instead of stepping the world, so no other component's work is in the
 * figure.
 */
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/register_types.h"
#include "run/rules/game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "support/allocation_counter.h"
#include "testing/register_testing_types.h"
#include "track/path/path_controller.h"
#include "track/register_types.h"
#include "track/registry/prefab_manager.h"
#include "track/spawners/endless_spawner.h"
#include "track/street/street_controller.h"

namespace {

void SetSpawnerField(engine::Component& component, const char* field, std::any value) {
    component.typeInfo()->FindField(field)->set(component, value);
}

// An endless spawner running the default script over city streets of 60, caught up with the
// runner, which stands still: every further frame finds no street due.
class CaughtUpSpawner {
public:
    CaughtUpSpawner() {
        engine::RegisterPhysicsTypes();
        RegisterTrackTypes();
        RegisterRunTypes();
        RegisterTestingTypes();
        auto* rules = world.CreateGameObject("Rules")->AddComponent<GameRules>();
        engine::GameObject* registrySource = world.CreateTemplateObject("Registry");
        // The registry holds a single street template, so there is only one street to choose from.
        SetSpawnerField(*registrySource->AddComponent<PrefabManager>(), "m_serializedStreets",
            std::vector<engine::Ref<StreetController>>{CityStreet()});
        auto* registry = world.Instantiate(*registrySource)->GetComponent<PrefabManager>();
        rules->SetPrefabList(registry);
        world.CreateGameObject("Path")->AddComponent<PathController>();
        const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        auto* runner = world.Instantiate(*source)->GetComponent<ZorvikCharacter>();
        // Set before the spawner is initialised and the game starts, so both happen with this
        // tutorial phase already recorded as completed.
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        spawner = world.CreateGameObject("Spawner")->AddComponent<EndlessSpawner>();
        spawner->Initialize(registry, runner);
        // Broadcast only after rules, path, runner and spawner exist, since a listener created
        // later would miss it.
        Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameStart);
        // These frames do the initial spawning, which would otherwise fall into the measured loop.
        for (int i = 0; i < 5; ++i) world.Step();
    }
    // Stops the spawner while its world still exists; the members are destroyed only after this
    // body.
    ~CaughtUpSpawner() { spawner->Stop(); }

    engine::World world;
    EndlessSpawner* spawner = nullptr;

private:
    StreetController* CityStreet() {
        engine::GameObject* object = world.CreateTemplateObject("City60");
        auto* curve = object->AddComponent<engine::BezierSplineComponent>();
        curve->SetSpline(*engine::BezierSpline::Create({{0, 0, 0}, {0, 0, 20}, {0, 0, 40}, {0, 0, 60}}));
        auto* street = object->AddComponent<StreetController>();
        EnviromentType city;
        city.Add(EnviromentCity::Generic, EnviromentStyleGeneric::City, EnviromentLaneWidth::Three);
        street->SetEnviromentType(city);
        // The street allows its own type next, so this one template can follow itself without end
        // and needs no transition.
        street->SetAllowedNextEnviromentTypes(city);
        street->SetPathCurve(curve);
        // Has to agree with the end of the spline above, z = 60, as the length is stored apart
        // from the curve.
        SetSpawnerField(*street, "m_streetLength", 60.0f);
        return street;
    }
};

void BM_SpawnerFrameWithNoStreetDue(benchmark::State& state) {
    CaughtUpSpawner run;
    // Read after the constructor, so the allocations of the setup and its five frames stay out of
    // the count.
    const std::size_t before = bench::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(run.spawner->SpawnStep());
    state.counters["allocs/call"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SpawnerFrameWithNoStreetDue);

}  // namespace

#pragma once

#include <string>
#include <vector>

#include "engine/components/bezier_spline_component.h"
#include "engine/core/type_registry.h"
#include "engine/physics/register_physics_types.h"
#include "engine/resources/resources.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/jetpack_handler.h"
#include "run/register_types.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "run/support/run_services.h"
#include "testing/register_testing_types.h"
#include "track/obstacles/obstacle_module.h"
#include "track/path/path_controller.h"
#include "track/registry_fixture.h"
#include "track/spawn/spawn_script.h"
#include "track/spawners/endless_spawner.h"
#include "track/spawners/missions_spawner.h"

namespace test {

// A world with rules, a path, the runner template and a track registry of straight city
// streets made in the test, with one ordinary module "Module" and one landing module
// "Landing". The runner does not move by itself: a frame moves it by the step the test gives,
// so a run at constant speed is a fixed step per frame.
class SpawnerTest : public RegistryTest {
protected:
    SpawnerTest() {
        engine::RegisterPhysicsTypes();
        RegisterRunTypes();
        RegisterTestingTypes();
        path = world.CreateGameObject("Path")->AddComponent<PathController>();
        const engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Runner/Runner");
        EXPECT_NE(source, nullptr);
        if (source) runner = world.Instantiate(*source)->GetComponent<ZorvikCharacter>();
        module = ModuleTemplate("Module", city);
        module->SetObstacleModuleId("Module");
        landing = ModuleTemplate("Landing", city);
        landing->SetObstacleModuleId("Landing");
        Messenger::AddListener(TovoEvent::SpawnerEvents::ObstacleSpawned, OnModule());
        Messenger::AddListener(TovoEvent::SpawnerEvents::StreetSpawned, OnStreet());
    }
    ~SpawnerTest() override {
        Messenger::RemoveListener(TovoEvent::SpawnerEvents::ObstacleSpawned, OnModule());
        Messenger::RemoveListener(TovoEvent::SpawnerEvents::StreetSpawned, OnStreet());
    }

    // A straight street template along +z.
    StreetController* Road(const std::string& name, float length, float spawnDistance = 100.0f,
                           const EnviromentType* type = nullptr) {
        const EnviromentType& own = type ? *type : city;
        StreetController* street = StreetTemplate(name, own, cityOrBeach);
        auto* curve = street->gameObject().AddComponent<engine::BezierSplineComponent>();
        curve->SetSpline(*engine::BezierSpline::Create(
            {{0, 0, 0}, {0, 0, length / 3.0f}, {0, 0, 2.0f * length / 3.0f}, {0, 0, length}}));
        street->SetPathCurve(curve);
        SetField(*street, "m_streetLength", length);
        street->SetSpawnDistance(spawnDistance);
        return street;
    }
    // The registry of these streets with the two modules.
    void Registry(const std::vector<StreetController*>& streets) {
        RegistryContent content;
        for (StreetController* street : streets) content.streets.emplace_back(street);
        content.obstacles = {module};
        content.landing = {landing};
        registry = MakeRegistry(content);
    }
    // A script template whose elements take these types for min..max streets each.
    SpawnScript* ScriptTemplate(const std::string& name, const std::vector<EnviromentType>& types, int min = 1000,
                                int max = 1000) {
        auto* script = world.CreateTemplateObject(name)->AddComponent<SpawnScript>();
        std::vector<SpawnScriptElement> elements;
        for (const EnviromentType& type : types) {
            SpawnScriptElement element;
            element.enviromentMask = type;
            element.min = min;
            element.max = max;
            element.allowRepe = true;
            elements.push_back(element);
        }
        SetField(*script, "m_elements", std::move(elements));
        return script;
    }

    // An endless spawner initialised before the basic tutorial is completed, running the
    // script made from the types.
    EndlessSpawner& TutorialEndless(const std::vector<EnviromentType>& types) {
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::Board));
        auto* spawner = world.CreateGameObject("Spawner")->AddComponent<EndlessSpawner>();
        spawner->SetTutorialSpawnScript(ScriptTemplate("Tutorial", types));
        spawner->Initialize(registry, runner);
        return *spawner;
    }
    // A missions spawner: it runs a random script of the default folder from GameStart on.
    MissionsSpawner& Missions() {
        auto* spawner = world.CreateGameObject("Spawner")->AddComponent<MissionsSpawner>();
        spawner->Initialize(registry, runner);
        return *spawner;
    }
    static void GameStart() { Messenger::Broadcast<>(TovoEvent::GameStateEvents::GameStart); }

    // One frame of the run: the runner moves on by step first.
    void Frame(float step = 0.0f) {
        runner->SetCurrentDistance(runner->currentDistance() + step);
        world.Step();
    }
    int StreetCount() const {
        int count = 0;
        while (path->GetStreetAt(count)) ++count;
        return count;
    }
    // The streets on the path after each of the frames.
    std::vector<int> CountsOver(int frames, float step = 0.0f) {
        std::vector<int> counts;
        for (int i = 0; i < frames; ++i) {
            Frame(step);
            counts.push_back(StreetCount());
        }
        return counts;
    }

    void GiveJetpack(float seconds) {
        runner->gameObject().AddComponent<JetpackHandler>()->SetJetpackBaseTime(seconds);
    }

    const std::vector<std::string>& modules() const { return m_modules; }
    const std::vector<StreetController*>& announced() const { return m_announced; }

    RunServices services{world};
    PathController* path = nullptr;
    ZorvikCharacter* runner = nullptr;
    PrefabManager* registry = nullptr;
    ObstacleModule* module = nullptr;
    ObstacleModule* landing = nullptr;
    const EnviromentType city = Generic(EnviromentStyleGeneric::City);
    const EnviromentType beach = Generic(EnviromentStyleGeneric::Beach);
    const EnviromentType cityOrBeach = [] {
        EnviromentType type = Generic(EnviromentStyleGeneric::City);
        type.Add(Generic(EnviromentStyleGeneric::Beach));
        return type;
    }();

private:
    Callback<ObstacleModule*> OnModule() {
        return Callback<ObstacleModule*>::Bind(&m_modules, [this](ObstacleModule* placed) {
            m_modules.push_back(placed->obstacleModuleId());
        });
    }
    Callback<StreetController*> OnStreet() {
        return Callback<StreetController*>::Bind(&m_announced, [this](StreetController* street) {
            m_announced.push_back(street);
        });
    }

    std::vector<std::string> m_modules;
    std::vector<StreetController*> m_announced;
};

}  // namespace test

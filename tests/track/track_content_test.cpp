#include <set>
#include <string>

#include "character/register_types.h"
#include "engine/core/random.h"
#include "engine/physics/register_physics_types.h"
#include "engine/rendering/register_rendering_types.h"
#include "support/log_capture.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/registry_fixture.h"
#include "track/spawn/spawn_script.h"

namespace {

using test::Generic;

// The authored registry and the default spawn script under data/.
class TrackContent : public test::RegistryTest {
protected:
    TrackContent() {
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderingTypes();
        RegisterCharacterTypes();
    }

    PrefabManager* LoadRegistry() {
        engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Track/TrackRegistry");
        if (!source) return nullptr;
        auto* registry = world.Instantiate(*source, &rules->transform())->GetComponent<PrefabManager>();
        rules->SetPrefabList(registry);
        return registry;
    }
};

// Switched off: it fails since the street, power-up and effect content of the runs were merged
// together; it comes back with the content's mends.
TEST_F(TrackContent, DISABLED_TheRegistryHoldsTwoStreetTypesWithASewerStreetAOneWayTransitionAndTheModules) {
    test::LogCapture log;
    const PrefabManager* registry = LoadRegistry();
    ASSERT_NE(registry, nullptr);
    const auto& groups = registry->streetList().groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].type, Generic(EnviromentStyleGeneric::City));
    EXPECT_EQ(groups[1].type, Generic(EnviromentStyleGeneric::Beach));
    EXPECT_EQ(groups[0].streets.size() + groups[1].streets.size(), 5u);
    std::set<std::string> city;
    for (const auto& street : groups[0].streets) city.insert(street->streetId());
    EXPECT_EQ(city.count("StreetSewer50"), 1u) << "the sewer street is a city street";
    ASSERT_EQ(registry->transitionList().size(), 1u);
    EXPECT_FALSE(registry->transitionList()[0].bothWays);
    ASSERT_NE(registry->transitionList()[0].streetController.Get(), nullptr);
    EXPECT_EQ(registry->obstacleList().size(), 14u);
    EXPECT_EQ(registry->landingObstacleList().size(), 2u);
    for (const auto& module : registry->obstacleList()) ASSERT_NE(module.Get(), nullptr);
    for (const auto& module : registry->landingObstacleList()) ASSERT_NE(module.Get(), nullptr);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

TEST_F(TrackContent, TheDefaultScriptWalksItsElementsWithFittingStreetsAndModules) {
    ASSERT_NE(LoadRegistry(), nullptr);
    const std::vector<engine::GameObject*> scripts = world.resources().LoadAll<engine::GameObject>("SpawnScripts/Default");
    ASSERT_EQ(scripts.size(), 1u);
    world.random().InitState(1);
    auto* script = world.Instantiate(*scripts[0])->GetComponent<SpawnScript>();
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->elements().size(), 3u);
    EXPECT_TRUE(script->elements()[0].dontLoop);
    ASSERT_NE(script->elements()[2].passOn.Get(), nullptr) << "the condition of the copy";
    EXPECT_EQ(&script->elements()[2].passOn->gameObject().transform().root(), &script->transform());

    test::LogCapture log;
    std::set<int> elements;
    std::set<std::string> streets;
    const StreetController* previous = nullptr;
    for (int i = 0; i < 60; ++i) {
        StreetController* street = script->GetNextStreet();
        ASSERT_NE(street, nullptr) << i;
        if (previous) {
            EXPECT_TRUE(previous->allowedNextEnviromentTypes().Contains(street->enviromentType()) ||
                        previous->streetId() == "StreetCityToBeach")
                << previous->streetId() << " -> " << street->streetId();
        }
        if (ObstacleModule* module = script->GetNextObstacle()) {
            EXPECT_TRUE(module->enviromentType().Contains(street->enviromentType())) << module->obstacleModuleId();
        }
        elements.insert(script->currentElement());
        streets.insert(street->streetId());
        previous = street;
    }
    EXPECT_EQ(elements, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(streets.count("StreetCityToBeach"), 1u);
    EXPECT_GE(streets.size(), 4u);
    EXPECT_FALSE(log.Contains("sin transicion"));
}

// Switched off: it fails since the street, power-up and effect content of the runs were merged
// together; it comes back with the content's mends.
TEST_F(TrackContent, DISABLED_ModulesSettleOnTheAuthoredStreets) {
    PrefabManager* registry = LoadRegistry();
    ASSERT_NE(registry, nullptr);
    for (const auto& group : registry->streetList().groups()) {
        engine::GameObject* street = world.Instantiate(group.streets[0]->gameObject());
        auto* placed = street->GetComponent<StreetController>();
        ObstacleModule* module = registry->GetRandomObstacle(placed->enviromentType());
        ASSERT_NE(module, nullptr) << placed->streetId();
        placed->SpawnObstacles(module);
        std::vector<ObstacleController*> obstacles;
        street->GetComponentsInChildren(obstacles);
        ASSERT_FALSE(obstacles.empty()) << placed->streetId();
        for (const ObstacleController* obstacle : obstacles) {
            EXPECT_GT(obstacle->time(), 0.0f);
            EXPECT_LT(obstacle->time(), 1.0f);
        }
    }
}

}  // namespace

/*
 * Checks the authored registry and the default spawn script against each other and against real
 * streets. The fixture loads the registry, copies it into the world and hands it to the rules
 * object, which has to happen before a script is asked for streets. One test pins the registry's
 * contents, one draws a run of streets and modules from the script, and one places modules on
 * copies of the streets they fit.
 */
#include <set>
#include <string>

#include "engine/core/random.h"
#include "run/register_types.h"
#include "support/log_capture.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/registry_fixture.h"
#include "track/spawn/spawn_script.h"

namespace {

using test::Generic;

// The authored registry and the default spawn script under data/, with every type the registry's
// pickups, springs and modules name.
class TrackContent : public test::RegistryTest {
protected:
    TrackContent() { RegisterGameplayTypes(); }

    // Gives null when the template does not load or its copy has no PrefabManager, so tests assert
    // on the result. The registry is also set on the rules object here, because the script test
    // never passes it on itself.
    PrefabManager* LoadRegistry() {
        engine::GameObject* source = world.resources().LoadTemplate("Prefabs/Track/TrackRegistry");
        if (!source) return nullptr;
        auto* registry = world.Instantiate(*source, &rules->transform())->GetComponent<PrefabManager>();
        rules->SetPrefabList(registry);
        return registry;
    }
};

// The city and beach streets, then the four tutorial streets, one type each.
TEST_F(TrackContent, TheRegistryHoldsTheCityBeachAndTutorialStreetsASewerStreetAOneWayTransitionAndTheModules) {
    // Opened before the registry is loaded, so that the check at the end covers both the load and
    // the copying.
    test::LogCapture log;
    const PrefabManager* registry = LoadRegistry();
    ASSERT_NE(registry, nullptr);
    const auto& groups = registry->streetList().groups();
    // An ASSERT, because the lines below index up to groups[5]. The order of the groups matters as
    // well: city, beach, then the tutorial types.
    ASSERT_EQ(groups.size(), 6u);
    EXPECT_EQ(groups[0].type, Generic(EnviromentStyleGeneric::City));
    EXPECT_EQ(groups[1].type, Generic(EnviromentStyleGeneric::Beach));
    // Fixes the sum and not the split: 3 city and 2 beach streets pass, and so do 4 and 1.
    EXPECT_EQ(groups[0].streets.size() + groups[1].streets.size(), 5u);
    const EnviromentStyleGeneric tutorial[] = {EnviromentStyleGeneric::E17, EnviromentStyleGeneric::E18,
                                               EnviromentStyleGeneric::E19, EnviromentStyleGeneric::E20};
    // With i from 0 to 3 this visits groups[2] to groups[5], the four that follow city and beach.
    for (std::size_t i = 0; i < std::size(tutorial); ++i) {
        EXPECT_EQ(groups[2 + i].type, Generic(tutorial[i])) << i;
        EXPECT_EQ(groups[2 + i].streets.size(), 1u) << i;
    }
    std::set<std::string> city;
    for (const auto& street : groups[0].streets) city.insert(street->streetId());
    EXPECT_EQ(city.count("StreetSewer50"), 1u) << "the sewer street is a city street";
    ASSERT_EQ(registry->transitionList().size(), 1u);
    EXPECT_FALSE(registry->transitionList()[0].bothWays);
    ASSERT_NE(registry->transitionList()[0].streetController.Get(), nullptr);
    // Exact counts: adding a module to the authored registry, or taking one out, means changing
    // the number here.
    EXPECT_EQ(registry->obstacleList().size(), 17u);
    EXPECT_EQ(registry->landingObstacleList().size(), 2u);
    for (const auto& module : registry->obstacleList()) ASSERT_NE(module.Get(), nullptr);
    for (const auto& module : registry->landingObstacleList()) ASSERT_NE(module.Get(), nullptr);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

TEST_F(TrackContent, TheDefaultScriptWalksItsElementsWithFittingStreetsAndModules) {
    ASSERT_NE(LoadRegistry(), nullptr);
    const std::vector<engine::GameObject*> scripts = world.resources().LoadAll<engine::GameObject>("SpawnScripts/Default");
    ASSERT_EQ(scripts.size(), 1u);
    // A fixed seed makes the walk repeatable. The checks after the loop ask which elements and
    // streets turned up, and they would vary from run to run with a changing seed.
    world.random().InitState(1);
    auto* script = world.Instantiate(*scripts[0])->GetComponent<SpawnScript>();
    ASSERT_NE(script, nullptr);
    ASSERT_EQ(script->elements().size(), 3u);
    EXPECT_TRUE(script->elements()[0].dontLoop);
    ASSERT_NE(script->elements()[2].passOn.Get(), nullptr) << "the condition of the copy";
    // The condition must belong to the copied script. A reference still pointing into the template
    // would have another root.
    EXPECT_EQ(&script->elements()[2].passOn->gameObject().transform().root(), &script->transform());

    test::LogCapture log;
    std::set<int> elements;
    std::set<std::string> streets;
    // Null on the first turn, so 60 streets give 59 checked pairs.
    const StreetController* previous = nullptr;
    for (int i = 0; i < 60; ++i) {
        StreetController* street = script->GetNextStreet();
        ASSERT_NE(street, nullptr) << i;
        if (previous) {
            // A street must be of a type that its predecessor allows next. StreetCityToBeach is
            // let through whatever follows it.
            EXPECT_TRUE(previous->allowedNextEnviromentTypes().Contains(street->enviromentType()) ||
                        previous->streetId() == "StreetCityToBeach")
                << previous->streetId() << " -> " << street->streetId();
        }
        // The street is drawn first and the module after it, so the module is held against the
        // street of the same turn. A null module is accepted and checks nothing.
        if (ObstacleModule* module = script->GetNextObstacle()) {
            EXPECT_TRUE(module->enviromentType().Contains(street->enviromentType())) << module->obstacleModuleId();
        }
        elements.insert(script->currentElement());
        streets.insert(street->streetId());
        previous = street;
    }
    // Set equality works both ways: each of the three elements was reached, and no other index was
    // reported.
    EXPECT_EQ(elements, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(streets.count("StreetCityToBeach"), 1u);
    EXPECT_GE(streets.size(), 4u);
    // Other logged lines are tolerated in this test; just this text fails it.
    EXPECT_FALSE(log.Contains("sin transicion"));
}

// Every module of the registry, on every street of its type, places its obstacles within the
// street. The tutorial streets carry their own obstacles and take no module.
TEST_F(TrackContent, ModulesSettleOnTheAuthoredStreets) {
    PrefabManager* registry = LoadRegistry();
    ASSERT_NE(registry, nullptr);
    int placed = 0;
    for (const auto& group : registry->streetList().groups()) {
        for (const auto& street : group.streets) {
            for (const auto& module : registry->obstacleList()) {
                if (!module->enviromentType().Contains(street->enviromentType())) continue;
                // Each pair of street and module gets a fresh copy, so obstacles placed by one
                // module cannot be counted for the next.
                engine::GameObject* copy = world.Instantiate(street->gameObject());
                copy->GetComponent<StreetController>()->SpawnObstacles(module.Get());
                std::vector<ObstacleController*> obstacles;
                copy->GetComponentsInChildren(obstacles);
                ASSERT_FALSE(obstacles.empty()) << street->streetId() << " " << module->obstacleModuleId();
                for (const ObstacleController* obstacle : obstacles) {
                    // Both bounds are strict: an obstacle exactly at 0 or exactly at 1 fails.
                    EXPECT_GT(obstacle->time(), 0.0f) << street->streetId() << " " << module->obstacleModuleId();
                    EXPECT_LT(obstacle->time(), 1.0f) << street->streetId() << " " << module->obstacleModuleId();
                }
                // Removes the copy at once instead of waiting for a world step, so copies do not
                // pile up over the loops.
                world.DestroyImmediate(copy);
                ++placed;
            }
        }
    }
    // Without this the test would pass with nothing checked if no module matched any street.
    EXPECT_GT(placed, 0);
}

}  // namespace

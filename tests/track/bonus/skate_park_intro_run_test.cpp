// The skate park entered from a real endless run through the city's bonus spring, by a player
// whose tutorials are done and who does not swipe: the park's intro runs the runner forward
// without its controls, so whatever module the park opens with, the stretch the runner rides
// before the controls come back, and a moment to react after, is clear.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "foundation/config/configuration.h"
#include "run/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/read_controls.h"
#include "run/runner/zorvik_character.h"
#include "run/support/run_services.h"
#include "testing/register_testing_types.h"
#include "track/bonus/skate_park_bonus_rules.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "track/obstacles/obstacle_module.h"
#include "track/path/path_controller.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"

namespace {

// The module on the park street under the runner, or "".
std::string ModuleUnder(const ZorvikCharacter& runner) {
    const PathController* const path = PathController::Instance();
    const StreetController* const street = path ? path->GetStreetAt(runner.currentDistance()) : nullptr;
    const ObstacleModule* const module = street ? street->gameObject().GetComponentInChildren<ObstacleModule>() : nullptr;
    return module ? module->obstacleModuleId() : std::string();
}

TEST(SkateParkIntroRun, ARunnerThatDoesNotSwipeRidesThroughTheIntroOfEveryParkModule) {
    RegisterGameplayTypes();
    RegisterTestingTypes();
    const std::set<std::string> everyModule = {"SkateRails", "SkateBarriers", "SkateRamps", "SkateRampJumps"};
    std::set<std::string> opened;
    for (int seed = 1; seed <= 16 && opened != everyModule; ++seed) {
        engine::World world;
        const engine::World::Scope scope{world};
        world.random().InitState(seed);
        const test::RunServices services{world};
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
        Configuration::SaveValues();
        world.LoadScene("Endless");
        const auto steps = [&world](const int count) {
            for (int i = 0; i < count; ++i) world.Step(1.0 / 60.0);
        };
        steps(30);
        ZK::EndlessGameRules* const rules = ZK::EndlessGameRules::current();
        ASSERT_NE(rules, nullptr);
        ZorvikCharacter* const runner = rules->character();
        ASSERT_NE(runner, nullptr);

        // The spring module on the street 60 units ahead, the modules before it gone.
        StreetController* const street = PathController::Instance()->GetStreetAt(runner->currentDistance() + 60.0f);
        ASSERT_NE(street, nullptr);
        std::vector<ObstacleModule*> modules;
        world.FindObjectsOfType(modules);
        for (ObstacleModule* const placed : modules) world.DestroyImmediate(&placed->gameObject());
        const engine::GameObject* const spring = world.resources().LoadTemplate("Prefabs/Track/Modules/ModuleCityBonusSpring");
        ASSERT_NE(spring, nullptr);
        street->SpawnObstacles(spring->GetComponent<ObstacleModule>());

        for (int frame = 0; frame < 900 && !rules->bonusRules(); ++frame) steps(1);
        ASSERT_NE(dynamic_cast<SkateParkBonusRules*>(rules->bonusRules()), nullptr) << "seed " << seed;
        for (int frame = 0; frame < 900 && ReadControls::InputCheck() != ReadControls::kAllGestures; ++frame) {
            ASSERT_FALSE(runner->isDead()) << "seed " << seed << ": lost in the intro on " << ModuleUnder(*runner)
                                           << " at z " << runner->transform().position().z;
            steps(1);
        }
        ASSERT_EQ(ReadControls::InputCheck(), ReadControls::kAllGestures) << "seed " << seed;
        const std::string module = ModuleUnder(*runner);
        ASSERT_TRUE(everyModule.contains(module)) << "seed " << seed << ": " << module;
        opened.insert(module);
        steps(60);
        EXPECT_FALSE(runner->isDead()) << "seed " << seed << ": no second to react on " << module;
        EXPECT_NE(rules->bonusRules(), nullptr) << "seed " << seed << ": still in the park";
    }
    EXPECT_EQ(opened, everyModule);
}

}  // namespace

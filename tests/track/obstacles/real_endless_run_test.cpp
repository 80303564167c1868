// A real endless run: the modules' records (the module's id, its street type and the runner they
// were placed for) and the oncoming vehicle's horn as the runner closes in.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "foundation/config/configuration.h"
#include "run/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "run/support/run_services.h"
#include "testing/register_testing_types.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "track/obstacles/obstacle_module.h"
#include "track/obstacles/obstacle_module_controller.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"

namespace {

// Runs the Endless scene with its real rules, streets and runner. Both tests begin by asserting
// that the runner exists, because the constructor cannot fail a test with ASSERT.
class RealRunModules : public ::testing::Test {
protected:
    // Order matters: the types must be known, the random state fixed and the tutorial progress
    // saved before the scene loads. The 20 frames afterwards let the rules come up, so the runner
    // is looked up only then; without rules it stays null.
    RealRunModules() {
        RegisterGameplayTypes();
        RegisterTestingTypes();
        world.random().InitState(5);
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
        Configuration::SaveValues();
        world.LoadScene("Endless");
        Steps(20);
        const ZK::EndlessGameRules* const rules = ZK::EndlessGameRules::current();
        runner = rules ? rules->character() : nullptr;
    }
    void Steps(const int frames) {
        for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
    }

    engine::World world;
    // Members are built in this order and destroyed in reverse, so the scope and the services,
    // which both refer to the world, are gone before it is.
    const engine::World::Scope scope{world};
    const test::RunServices services{world};
    ZorvikCharacter* runner = nullptr;
};

TEST_F(RealRunModules, EveryModuleOnTheStreetsRecordsItsIdStreetTypeAndTheRunner) {
    ASSERT_NE(runner, nullptr);
    std::vector<ObstacleModuleController*> records;
    // Waits at most 600 frames, ten seconds of run time, and leaves as soon as three records are
    // found. The list is emptied before each search so it holds only the current frame's records.
    for (int frame = 0; frame < 60 * 10 && records.size() < 3; ++frame) {
        Steps(1);
        records.clear();
        world.FindObjectsOfType(records);
    }
    ASSERT_GE(records.size(), 3u) << "the streets ahead got their modules";
    Steps(1);  // the newest one has started too
    records.clear();
    world.FindObjectsOfType(records);
    const std::set<std::string> streetTypes = {"City", "Beach", "CityBeach"};
    for (const ObstacleModuleController* const record : records) {
        // The record and the module it describes sit on the same object, which is how the two ids
        // can be compared.
        const ObstacleModule* const module = record->gameObject().GetComponent<ObstacleModule>();
        ASSERT_NE(module, nullptr) << record->gameObject().name();
        EXPECT_EQ(record->obstacleModuleId(), module->obstacleModuleId());
        EXPECT_TRUE(streetTypes.contains(record->streetTypeId())) << record->streetTypeId();
        EXPECT_EQ(record->checkObject(), &runner->gameObject()) << record->obstacleModuleId();
    }
}

TEST_F(RealRunModules, TheOncomingVehicleHonksOnceTheRunnerReachesItsModulesTrigger) {
    ASSERT_NE(runner, nullptr);
    // The run's first street carries no module; the vehicle's module goes on it.
    StreetController* const first = PathController::Instance()->GetStreetAt(0);
    ASSERT_NE(first, nullptr);
    const engine::GameObject* const source = world.resources().LoadTemplate("Prefabs/Track/Modules/ModuleCityTovo");
    ASSERT_NE(source, nullptr);
    engine::AudioRecorder& recorder = engine::AudioSystem::Current().recorder();
    // Cleared before the vehicle's module is spawned, so sounds from the scene's start are not
    // counted.
    recorder.Clear();
    first->SpawnObstacles(source->GetComponent<ObstacleModule>());
    // Either horn clip counts as one honk, so the test does not depend on which one was picked.
    // Other clips count as zero.
    const auto horns = [&recorder] {
        int played = 0;
        for (const engine::AudioEvent& event : recorder.Find(engine::AudioEventKind::Play, "Horn")) {
            played += event.clip == "HornA" || event.clip == "HornB" ? 1 : 0;
        }
        return played;
    };
    // The trigger lies 20 units into the first street, converted to the distance scale that the
    // runner's progress is measured in.
    const float trigger = PathController::Instance()->GetGlobalDistance(first, 20.0f);
    // Stops one unit short of the trigger, or after 1200 frames if the runner does not get that
    // far.
    for (int frame = 0; frame < 60 * 20 && runner->currentDistance() < trigger - 1.0f; ++frame) Steps(1);
    EXPECT_EQ(horns(), 0) << "silent before the runner gets there";
    // One more second carries the runner over the trigger. Expecting exactly one honk also rules
    // out a repeat on the frames after it.
    Steps(60);
    EXPECT_GT(runner->currentDistance(), trigger) << "the runner ran past the trigger";
    EXPECT_EQ(horns(), 1);
}

}  // namespace

#include <vector>

#include "economy/register_types.h"
#include "engine/core/game_object.h"
#include "engine/io/paths.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/read_controls.h"
#include "run/runner/zorvik_character.h"
#include "services/register_types.h"
#include "support/temp_folder.h"
#include "track/bonus/skate_park_bonus_rules.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "track/obstacles/obstacle_module.h"
#include "track/obstacles/tovo_controller.h"
#include "track/path/path_controller.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"
#include "returning_player.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The endless game scene of a returning player, with one authored module put on the street
// ahead of the runner and every other module between them taken away.
class StreetModulesWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        windowtest::PrepareReturningPlayer();
        Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
        Configuration::SaveValues();
        world->LoadScene("Endless");
        Frames(30);
        rules = ZK::EndlessGameRules::current();
        ASSERT_NE(rules, nullptr);
        runner = rules->character();
        ASSERT_NE(runner, nullptr);
    }
    void TearDown() override {
        Configuration::Reset();
        FilePlayerPrefs::ResetFilePrefs();
    }

    // The module goes on the street under `ahead` units before the runner; the streets up to it
    // lose theirs.
    void PlaceAhead(const char* modulePath, const float ahead) {
        PathController* path = PathController::Instance();
        ASSERT_NE(path, nullptr);
        StreetController* street = path->GetStreetAt(runner->currentDistance() + ahead);
        ASSERT_NE(street, nullptr);
        std::vector<ObstacleModule*> modules;
        world->FindObjectsOfType(modules);
        for (ObstacleModule* placed : modules) world->DestroyImmediate(&placed->gameObject());
        const engine::GameObject* source = world->resources().LoadTemplate(modulePath);
        ASSERT_NE(source, nullptr) << modulePath;
        street->SpawnObstacles(source->GetComponent<ObstacleModule>());
    }

    test::TempFolder folder;
    engine::Paths::Scope save{engine::Paths::Folder::PersistentData, folder.path()};
    ZK::EndlessGameRules* rules = nullptr;
    ZorvikCharacter* runner = nullptr;
};

// The bonus spring on a city street throws the runner into the skate park, where it rides on
// the park's sandy street.
TEST_F(StreetModulesWindow, TheBonusSpringThrowsTheRunnerIntoTheSkatePark) {
    PlaceAhead("Prefabs/Track/Modules/ModuleCityBonusSpring", 60.0f);
    for (int frame = 0; frame < 900 && !rules->bonusRules(); ++frame) Frames(1);
    ASSERT_NE(dynamic_cast<SkateParkBonusRules*>(rules->bonusRules()), nullptr) << "the spring started the park";
    // Nobody swipes here: the park's intro hands the controls back on a clear stretch.
    for (int frame = 0; frame < 600 && ReadControls::InputCheck() != ReadControls::kAllGestures; ++frame) Frames(1);
    ASSERT_EQ(ReadControls::InputCheck(), ReadControls::kAllGestures);
    Frames(2);
    ASSERT_FALSE(runner->isDead());
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("skate_park_from_bonus_spring")));
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::ivec2 below = Project(*camera, runner->transform().position() + glm::vec3(0.0f, 0.0f, 4.0f));
    const auto sand = [](glm::ivec3 p) { return p.r > p.g && p.g > p.b + 20 && p.r > 90; };
    EXPECT_GT(CountNear(frame, below, 40, sand), 400) << "the park's floor ahead of the runner";
}

// An oncoming car drives down the runner's street toward it.
TEST_F(StreetModulesWindow, AnOncomingCarDrivesTowardTheRunner) {
    PlaceAhead("Prefabs/Track/Modules/ModuleCityTovo", 70.0f);
    Frames(10);
    TovoController* car = world->FindObjectOfType<TovoController>();
    ASSERT_NE(car, nullptr);
    const engine::Transform* body = car->transform().Find("Body");
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(car->initialized()) << "it found its street and drives";
    const auto gap = [&] { return body->position().z - runner->transform().position().z; };
    for (int frame = 0; frame < 900 && gap() > 22.0f; ++frame) Frames(1);
    ASSERT_LT(gap(), 23.0f);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("oncoming_vehicle")));
    const glm::ivec2 at = Project(*engine::Camera::main(), body->position() + glm::vec3(0.0f, 0.8f, 0.0f));
    const auto yellow = [](glm::ivec3 p) { return p.r > 150 && p.g > 110 && p.b < 90; };
    EXPECT_GT(CountNear(frame, at, 40, yellow), 40) << "the yellow car on screen";
}

}  // namespace

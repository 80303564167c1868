#include <cstdlib>
#include <set>

#include "economy/register_types.h"
#include "engine/core/game_object.h"
#include "engine/io/paths.h"
#include "engine/resources/resources.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "run/boards/board.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/read_controls.h"
#include "run/runner/zorvik_character.h"
#include "services/register_types.h"
#include "support/temp_folder.h"
#include "track/bonus/skate_park_bonus_rules.h"
#include "track/bonus/skate_park_bonus_setting.h"
#include "track/bonus/skate_park_tutorial_phase.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"
#include "returning_player.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The endless game scene as a returning player starts it, on an empty save.
class EndlessRunWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        windowtest::PrepareReturningPlayer();
        Configuration::SaveValues();
    }
    void TearDown() override {
        Configuration::Reset();
        FilePlayerPrefs::ResetFilePrefs();
    }

    test::TempFolder folder;
    engine::Paths::Scope save{engine::Paths::Folder::PersistentData, folder.path()};
};

TEST_F(EndlessRunWindow, TheRunnerRunsDownTheSpawnedStreetBehindTheCamera) {
    world->LoadScene("Endless");
    Frames(90);
    const ZK::EndlessGameRules* rules = ZK::EndlessGameRules::current();
    ASSERT_NE(rules, nullptr);
    const ZorvikCharacter* runner = rules->character();
    ASSERT_NE(runner, nullptr);
    EXPECT_GT(rules->distanceValue(), 5.0f);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("endless_run")));

    std::set<int> colours;
    for (std::size_t i = 0; i < frame.pixels.size(); i += 4 * 97) {
        colours.insert(frame.pixels[i] << 16 | frame.pixels[i + 1] << 8 | frame.pixels[i + 2]);
    }
    EXPECT_GT(colours.size(), 10u);

    // The camera follows: the runner's blue shirt near the middle of the screen.
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::ivec2 at = Project(*camera, runner->transform().position() + glm::vec3(0, 1.35f, 0));
    EXPECT_GT(at.x, windowtest::kWidth / 4);
    EXPECT_LT(at.x, 3 * windowtest::kWidth / 4);
    const glm::ivec3 shirt = Pixel(frame, at);
    EXPECT_GT(shirt.b, shirt.r + 60);
}

// Far along the run the world bends; the streets bend with it, and the road stays under the
// runner instead of sweeping aside and leaving it over the sky.
TEST_F(EndlessRunWindow, TheRoadStaysUnderTheRunnerOnceTheWorldBends) {
    world->LoadScene("Endless");
    Frames(60);
    ZK::EndlessGameRules* rules = ZK::EndlessGameRules::current();
    ASSERT_NE(rules, nullptr);
    const ZorvikCharacter* runner = rules->character();
    ASSERT_NE(runner, nullptr);
    // Nobody steers: the obstacles ahead go so that the runner runs on.
    for (int frame = 0; frame < 60 * 60 && rules->distanceValue() < 150.0f; ++frame) {
        if (frame % 30 == 0) rules->spawnerInstance()->DeleteObstacles(60.0f);
        world->Step(1.0 / 60.0);
    }
    ASSERT_GE(rules->distanceValue(), 150.0f);
    ASSERT_FALSE(runner->isDead());
    rules->spawnerInstance()->DeleteObstacles(60.0f);
    Frames(2);
    const engine::RgbaImage frame = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("endless_road_under_runner")));
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const auto road = [](glm::ivec3 p) { return p.r < 130 && std::abs(p.r - p.g) < 25 && std::abs(p.g - p.b) < 25; };
    const auto sky = [](glm::ivec3 p) { return p.b > p.r + 60; };
    // Just behind the runner's feet, and beside them towards the street's middle.
    const glm::vec3 feet = runner->transform().position();
    const float inward = feet.x > 0.0f ? -2.0f : 2.0f;
    for (const glm::vec3 offset : {glm::vec3(0.0f, 0.0f, -1.5f), glm::vec3(inward, 0.0f, 0.5f)}) {
        SCOPED_TRACE(offset.x);
        const glm::ivec2 at = Project(*camera, feet + offset);
        EXPECT_GT(CountNear(frame, at, 12, road), 400) << "the road";
        EXPECT_LT(CountNear(frame, at, 12, sky), 20) << "no sky under the runner";
    }
}

// The endless run entering the authored skate park, the tutorial done: the runner rides the
// skateboard down the park street, and grinding a rail throws sparks from the board.
TEST_F(EndlessRunWindow, TheRunnerSkatesThroughTheParkAndGrindsWithSparks) {
    Configuration::SetLastCompletedSkateParkTutorialPhase(static_cast<int>(SkateParkTutorialPhase::Completed));
    Configuration::SaveValues();
    world->LoadScene("Endless");
    Frames(60);
    ZK::EndlessGameRules* rules = ZK::EndlessGameRules::current();
    ASSERT_NE(rules, nullptr);
    const ZorvikCharacter* runner = rules->character();
    ASSERT_NE(runner, nullptr);
    auto* setting = world->resources().LoadTemplate("Prefabs/Track/Bonus/SkateParkSetting")->GetComponent<SkateParkBonusSetting>();
    ASSERT_NE(setting, nullptr);
    rules->ActiveBonus(setting);
    // Through the fade, the cut-scene and the skate intro, until the controls come back. Nobody
    // swipes here: the obstacles ahead go so that the runner rides on (a park module's obstacle
    // is reached about 18 units into the park, before the intro gives the controls back).
    for (int frame = 0; frame < 400 && ReadControls::InputCheck() != ReadControls::kAllGestures; ++frame) {
        if (frame % 30 == 0) rules->spawnerInstance()->DeleteObstacles(60.0f);
        Frames(1);
    }
    ASSERT_EQ(ReadControls::InputCheck(), ReadControls::kAllGestures);
    ASSERT_FALSE(runner->isDead());
    rules->spawnerInstance()->DeleteObstacles(60.0f);
    Frames(2);
    const auto* park = dynamic_cast<SkateParkBonusRules*>(rules->bonusRules());
    ASSERT_NE(park, nullptr);
    const Board* skate = park->skate();
    ASSERT_NE(skate, nullptr);
    const engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("skate_park_ride")));

    engine::GameObject* rail = world->CreateGameObject("Rail");
    rail->SetTag("Fistable");
    Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, rail);
    Frames(8);
    ASSERT_TRUE(park->Fisting());
    ASSERT_NE(park->fistParticles(), nullptr);
    const engine::RgbaImage grind = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("skate_park_grind_sparks")));
    const auto sparks = [](glm::ivec3 p) { return p.r > 200 && p.g > 175 && p.b < 160 && p.r > p.b + 50; };
    const glm::ivec2 board = Project(*camera, runner->transform().position() + glm::vec3(0, 0.1f, 0));
    EXPECT_GT(CountNear(grind, board, 120, sparks), 40) << "yellow sparks at the board";
    Messenger::Broadcast<engine::GameObject*>(TovoEvent::CharacterEvents::Grounded, nullptr);
    Frames(20);
    EXPECT_LT(CountNear(backend->Capture(), board, 120, sparks), 5) << "no sparks off the rail";
}

}  // namespace

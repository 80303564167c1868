#include <set>

#include "economy/register_types.h"
#include "engine/io/paths.h"
#include "foundation/config/configuration.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "services/register_types.h"
#include "support/temp_folder.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

// The endless game scene as a returning player starts it, on an empty save.
class EndlessRunWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        RegisterFoundationTypes();
        RegisterGuiTypes();
        RegisterEconomyTypes();
        RegisterServicesTypes();
        FilePlayerPrefs::ResetFilePrefs();
        Configuration::Reset();
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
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

}  // namespace

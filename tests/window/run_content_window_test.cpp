// The authored run content in the window, for a returning player: the registry's magnet pickup
// on the endless street, then worn by the runner who ran into it.
#include <string>

#include "economy/register_types.h"
#include "engine/core/game_object.h"
#include "engine/io/paths.h"
#include "engine/rendering/camera.h"
#include "foundation/config/configuration.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/keys/power_up_type.h"
#include "foundation/prefs/file_player_prefs.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "run/pickups/power_up.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "screens/register_types.h"
#include "services/register_types.h"
#include "support/temp_folder.h"
#include "track/registry/prefab_manager.h"
#include "track/spawners/spawner.h"
#include "track/street/street_controller.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

class RunContentWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        RegisterGameTypes();
        FilePlayerPrefs::ResetFilePrefs();
        Configuration::Reset();
    }
    void TearDown() override {
        Configuration::Reset();
        FilePlayerPrefs::ResetFilePrefs();
    }

    // The endless scene of a returning player, the obstacles ahead cleared so that nobody has
    // to dodge.
    ZorvikCharacter* PlayEndless() {
        Configuration::SetLastCompletedBasicTutorialPhase(static_cast<int>(TutorialPhase::MovementTutorial));
        Configuration::SaveValues();
        world->LoadScene("Endless");
        Frames(30);
        ZK::EndlessGameRules* rules = ZK::EndlessGameRules::current();
        if (!rules || !rules->character()) return nullptr;
        rules->spawnerInstance()->DeleteObstacles(60.0f);
        return rules->character();
    }
    // The registry's pickup of that kind on the street, `ahead` in front of the runner.
    engine::GameObject* PlacePickup(const ZorvikCharacter& runner, const PowerUpType type, const float ahead) {
        const PrefabManager* registry = ZK::EndlessGameRules::current()->prefabList();
        const PowerUp* powerUp = registry ? registry->GetPowerUp(type) : nullptr;
        if (!powerUp) return nullptr;
        glm::vec3 at = runner.transform().position();
        at.z += ahead;
        at.y = 0.0f;
        return world->Instantiate(powerUp->gameObject(), at, engine::Quat::identity);
    }
    // Frames until the event is heard, at most `limit`.
    bool FramesUntilHeard(const std::uint32_t id, const int limit) {
        bool heard = false;
        const auto handler = Callback<>::Bind(&heard, [&heard] { heard = true; });
        Messenger::AddListener(id, handler);
        for (int i = 0; i < limit && !heard; ++i) Frames(1);
        Messenger::RemoveListener(id, handler);
        return heard;
    }
    glm::ivec2 Screen(const glm::vec3& point) const { return Project(*engine::Camera::main(), point); }

    test::TempFolder folder;
    engine::Paths::Scope save{engine::Paths::Folder::PersistentData, folder.path()};
};

// The registry's magnet stands red on the street ahead; run into, it is worn and pulls coins.
TEST_F(RunContentWindow, TheRunnerRunsIntoTheMagnetAndWearsIt) {
    ZorvikCharacter* runner = PlayEndless();
    ASSERT_NE(runner, nullptr);
    engine::GameObject* magnet = PlacePickup(*runner, PowerUpType::Magnet, 12.0f);
    ASSERT_NE(magnet, nullptr);
    Frames(2);
    const auto red = [](glm::ivec3 p) { return p.r > 150 && p.g < 80 && p.b < 80; };
    const engine::RgbaImage before = backend->Capture();
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("magnet_pickup_ahead")));
    EXPECT_GT(CountNear(before, Screen(magnet->transform().position() + glm::vec3(0, 0.6f, 0)), 30, red), 40)
        << "the red magnet on the street";
    ASSERT_TRUE(FramesUntilHeard(TovoEvent::PowerUpEvents::MagnetEquipped, 90));
    Frames(10);
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("magnet_worn")));
    EXPECT_FALSE(runner->isDead());
}

}  // namespace

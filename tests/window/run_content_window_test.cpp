// The authored run content in the window: the basic tutorial's first message on a new save,
// reached from the first scene as the game starts; and, for a returning player, the registry's
// magnet and jetpack pickups on the endless street, the magnet worn and the jetpack's coin line
// at flight height.
#include <string>
#include <vector>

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
#include "run/pickups/coin.h"
#include "run/pickups/power_up.h"
#include "run/rules/endless_game_rules.h"
#include "run/rules/tutorial_phase.h"
#include "run/runner/zorvik_character.h"
#include "screens/register_types.h"
#include "screens/tutorial/gui_tutorial_endless.h"
#include "services/launcher/launcher_texts.h"
#include "services/register_types.h"
#include "support/temp_folder.h"
#include "track/registry/prefab_manager.h"
#include "track/spawners/spawner.h"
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

// A new save, from the first scene as the game launches into an endless run: the tutorial
// street's first trigger shows the crouch panel of the in-run tutorial overlay.
TEST_F(RunContentWindow, ANewSavesFirstRunShowsTheTutorialsFirstMessage) {
    world->AddSceneLoadedHandler([this](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() == LauncherTexts::kMainScene) world->LoadScene("Endless");
    });
    TutorialPhase started = TutorialPhase::MovementTutorial;
    const auto onStarted = Callback<TutorialPhase>::Bind(&started, [&started](TutorialPhase phase) { started = phase; });
    Messenger::AddListener(TovoEvent::TutorialEvents::BasicPhaseStarted, onStarted);
    world->LoadScene("Launcher");
    for (int i = 0; i < 60 * 20 && started != TutorialPhase::Crouch; ++i) Frames(1);
    Messenger::RemoveListener(TovoEvent::TutorialEvents::BasicPhaseStarted, onStarted);
    ASSERT_EQ(started, TutorialPhase::Crouch);
    Frames(20);
    const GUITutorialEndless* overlay = world->FindObjectOfType<GUITutorialEndless>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_FALSE(overlay->phasePanels().empty());
    const engine::GameObject* crouch = overlay->phasePanels()[0].Get();
    ASSERT_NE(crouch, nullptr);
    EXPECT_TRUE(crouch->activeInHierarchy());
    for (std::size_t i = 1; i < overlay->phasePanels().size(); ++i) {
        if (const engine::GameObject* panel = overlay->phasePanels()[i].Get()) EXPECT_FALSE(panel->activeInHierarchy());
    }
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("tutorial_first_message")));
    EXPECT_LT(Configuration::lastCompletedBasicTutorialPhase(), static_cast<int>(TutorialPhase::MovementTutorial));
}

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

// The jetpack pickup lifts the runner, and its coin line waits at flight height ahead.
TEST_F(RunContentWindow, TheJetpackFlightLaysItsCoinLineAtFlightHeight) {
    ZorvikCharacter* runner = PlayEndless();
    ASSERT_NE(runner, nullptr);
    ASSERT_NE(PlacePickup(*runner, PowerUpType::Jetpack, 10.0f), nullptr);
    ASSERT_TRUE(FramesUntilHeard(TovoEvent::PowerUpEvents::JetpackEquipped, 90));
    Frames(150);
    ASSERT_GT(runner->transform().position().y, 5.0f) << "in flight";
    std::vector<Coin*> coins;
    world->FindObjectsOfType(coins);
    int inView = 0;
    const engine::Camera& camera = *engine::Camera::main();
    for (const Coin* coin : coins) {
        const glm::vec3 at = coin->transform().position();
        const float ahead = at.z - runner->transform().position().z;
        if (!coin->gameObject().activeInHierarchy() || at.y < 5.0f || ahead < 2.0f || ahead > 60.0f) continue;
        const glm::ivec2 pixel = Project(camera, at);
        if (pixel.x >= 0 && pixel.x < windowtest::kWidth && pixel.y >= 0 && pixel.y < windowtest::kHeight) ++inView;
    }
    EXPECT_GT(inView, 4) << "flight-height coins ahead on the screen";
    EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath("jetpack_coin_line")));
}

}  // namespace

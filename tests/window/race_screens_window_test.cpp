// The race HUD over three runners and the race results after them, in the window. The race is a
// fixture of its own (a straight street, the local player and two bots of a local host on a
// loopback transport); the test moves the runners down the street.
#include <SDL.h>

#include <memory>
#include <optional>
#include <vector>

#include "../race/race_fixture.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/mesh_filter.h"
#include "engine/rendering/mesh_renderer.h"
#include "engine/ui/mesh_text.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "game_window.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "platform/net/loopback_network.h"
#include "platform/net/loopback_transport.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/session/inventory_local_player_data.h"
#include "race/screens/gui_in_game_multiplayer.h"
#include "race/screens/gui_multiplayer_game_over.h"
#include "run/runner/zorvik_character.h"

namespace {

using UI::ConstGUI;
using windowtest::GameWindowTest;

class RaceScreensWindow : public GameWindowTest {
protected:
    // The race world: the street with a visible floor, the host's session and rules with their
    // three runners, and the race camera as the main camera.
    void StartRace() {
        std::vector<engine::Camera*> cameras;
        world->FindObjectsOfType(cameras);
        for (engine::Camera* const camera : cameras) {
            if (camera->gameObject().CompareTag(engine::Camera::kMainCameraTag)) camera->SetEnabled(false);
        }
        test::RaceTrack(*world, 1000.0f);
        engine::GameObject* const floor = world->CreateGameObject("Floor View");
        floor->AddComponent<engine::MeshFilter>();
        floor->AddComponent<engine::MeshRenderer>()->color = engine::Color(0.35f, 0.38f, 0.42f, 1.0f);
        floor->transform().SetPosition({0.0f, -0.1f, 500.0f});
        floor->transform().SetLocalScale({9.0f, 0.2f, 1000.0f});
        // Main keeps a transport across scenes; the race speaks through it, over the loopback.
        auto* network = world->FindObjectOfType<UNetwork>();
        if (!network) network = world->CreateGameObject("Network")->AddComponent<UNetwork>();
        network->SetTransport(std::make_unique<platform::LoopbackTransport>(medium));
        network->SetIsHost(true);
        network->SetIsHostLocal(true);
        served.emplace(world->services().Install<ILocalPlayerData>(localPlayer));
        session = MultiplayerSessionManager::CreateHostSession(7777, {});
        ASSERT_NE(session, nullptr);
        session->CreatePlayerLocal();
        while (session->playerCount() < 3) session->CreateIA();
        rules = world->CreateGameObject("Rules")->AddComponent<MultiplayerGameRules>();
        rules->SetIsPartyOffline(true);
        world->Step(kFrame);
        rules->SpawnCharacters();
        ASSERT_EQ(rules->runners().size(), 3u);
        eye = world->CreateGameObject("Race Camera");
        eye->SetTag(engine::Camera::kMainCameraTag);
        eye->AddComponent<engine::Camera>()->depth = 1.0f;
        for (const auto& record : session->playerList()) record->SetStatus(NetworkPlayerStatus::Playing);
    }
    MultiplayerGameRules::PlayerInfo Record(const int index) const {
        for (const auto& record : session->playerList()) {
            if (record->playerIndex() == index) return record;
        }
        return nullptr;
    }
    ZorvikCharacter* Runner(const int index) const {
        for (const auto& entry : rules->runners()) {
            if (entry.record->playerIndex() == index) return entry.runner.Get();
        }
        return nullptr;
    }
    // The local runner at distance z, one rival five units ahead in the next lane, the other 30
    // ahead; the camera behind and above the local runner.
    void Move(const float z) const {
        Runner(0)->transform().SetPosition({-1.5f, 0.0f, z});
        Runner(1)->transform().SetPosition({0.0f, 0.0f, z + 5.0f});
        Runner(2)->transform().SetPosition({1.5f, 0.0f, z + 30.0f});
        eye->transform().SetPosition({0.0f, 3.0f, z - 6.0f});
    }
    void RunFrames(const int count, float& z) {
        for (int i = 0; i < count; ++i) {
            z += 0.15f;
            Move(z);
            Frames(1);
        }
    }
    template <class T>
    static T* Top() {
        UI::GUIManager* const manager = UI::GUIManager::instance();
        return manager ? dynamic_cast<T*>(manager->currentGUI()) : nullptr;
    }

    std::shared_ptr<platform::LoopbackNetwork> medium = std::make_shared<platform::LoopbackNetwork>();
    MultiplayerSession* session = nullptr;
    MultiplayerGameRules* rules = nullptr;
    engine::GameObject* eye = nullptr;
    InventoryLocalPlayerData localPlayer;
    std::optional<engine::ServiceRegistry::Scope<ILocalPlayerData>> served;
};

TEST_F(RaceScreensWindow, TheHudTagsTheRunnersOverARaceAndTheResultsListThemByPlace) {
    ASSERT_TRUE(UntilMainMenu());
    Configuration::SetNicknameUser("Racer");
    StartRace();
    float z = 20.0f;
    Move(z);
    Manager()->ReplaceUI(ConstGUI::ingameMultiplayer);
    RunFrames(40, z);
    auto* const hud = Top<GUIInGameMultiplayer>();
    ASSERT_NE(hud, nullptr) << TopScreen();
    // A grabbed bazooka on the button, an orb closing in and a rocket from behind.
    Messenger::Broadcast<MultiplayerConsumableType>(MultiplayerEvents::PickupEvents::PickupEquipped,
                                                    MultiplayerConsumableType::Bazooka);
    engine::GameObject* const orb = world->CreateGameObject("Orb");
    engine::GameObject* const rocket = world->CreateGameObject("Rocket");
    Messenger::Broadcast<engine::Transform*>(MultiplayerEvents::GUIEvents::ShowTargetIndicator, &orb->transform());
    for (int i = 0; i < 90; ++i) {
        z += 0.15f;
        Move(z);
        orb->transform().SetPosition({0.0f, 0.5f, z - 12.0f});
        rocket->transform().SetPosition({-3.0f, 1.0f, z - 40.0f});
        if (i == 60) {
            Messenger::Broadcast<engine::Transform*>(MultiplayerEvents::GUIEvents::ShowWarningIndicator,
                                                     &rocket->transform());
        }
        Frames(1);
    }
    session->localPlayerInfo()->SetPlayerPosition(1);
    RunFrames(2, z);
    const engine::RgbaImage shot = backend->Capture();
    Shot("race_hud");
    EXPECT_TRUE(hud->buttonPickupAvailable());
    EXPECT_TRUE(hud->isTargetActive());
    const auto& tags = hud->serializeNameIndicators();
    ASSERT_EQ(tags.size(), 3u);
    // The rival five ahead has its near tag (orange), the one 30 ahead its far tag (green).
    ASSERT_TRUE(tags[1].rectIndicatorPosition->gameObject().activeSelf());
    ASSERT_TRUE(tags[2].rectShotIndicatorPosition->gameObject().activeSelf());
    const glm::ivec2 near = WindowPointOf(tags[1].rectIndicatorPosition->gameObject());
    EXPECT_GT(CountNear(shot, near, 20, [](const glm::ivec3 c) { return c.r > 200 && c.g > 100 && c.g < 180 && c.b < 120; }),
              100)
        << "the near tag over the rival ahead";
    const glm::ivec2 far = WindowPointOf(tags[2].rectShotIndicatorPosition->gameObject());
    EXPECT_GT(CountNear(shot, far, 14, [](const glm::ivec3 c) { return c.g > 200 && c.r < 190 && c.b < 150; }), 40)
        << "the far tag over the leader";
    const auto* const place = hud->transform().Find("Place/Text")->gameObject().GetComponent<engine::ui::MeshText>();
    EXPECT_EQ(place->text, "#2");
    EXPECT_GT(Count(shot, {24, 24}, {194, 120}, [](const glm::ivec3 c) { return c.r > 200 && c.g > 160 && c.b < 120; }), 50)
        << "the place text";

    // The runners finish: the results open and fill in as each one reaches the end.
    Record(2)->SetPlayerPosition(0);
    Record(0)->SetPlayerPosition(1);
    Record(1)->SetPlayerPosition(2);
    Record(2)->SetStatus(NetworkPlayerStatus::GameOver);
    Record(0)->SetStatus(NetworkPlayerStatus::GameOver);
    Manager()->ReplaceUI(ConstGUI::gameoverMultiplayer);
    ASSERT_TRUE(FramesUntil([this] { return TopScreen() == ConstGUI::gameoverMultiplayer; }, 5.0)) << TopScreen();
    Frames(30);
    auto* const results = Top<ZK::UI::Multiplayer::GUIMultiplayerGameOver>();
    ASSERT_NE(results, nullptr);
    Record(1)->SetStatus(NetworkPlayerStatus::GameOver);
    Frames(40);
    const engine::RgbaImage podium = backend->Capture();
    Shot("race_results");
    EXPECT_TRUE(results->prizesGiven());
    const auto name = [results](const int slot) {
        const std::string path = "Panel/Place" + std::to_string(slot) + "/Name";
        return results->transform().Find(path)->gameObject().GetComponent<engine::ui::MeshText>()->text;
    };
    EXPECT_EQ(name(0), Record(2)->playerName());
    EXPECT_EQ(name(1), Record(0)->playerName());
    EXPECT_EQ(name(2), Record(1)->playerName());
    // The podium stands left of the panel, over the podium camera's plain background.
    const glm::ivec3 sky = Pixel(podium, {40, 60});
    EXPECT_GT(Differing(podium, {60, 250}, {640, 500}, sky), 40000)
        << "the podium";
}

}  // namespace

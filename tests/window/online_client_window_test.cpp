// An online race seen from a client's window: a dedicated race host in a headless world of its
// own and this window's client talk over the real peer transport on the loopback address (the
// latency layer stays off here: its delays run on the wall clock while the frames here run as fast
// as they draw; the headless loopback races test it). Both load the race map "RaceMapCity" and assemble the runners of the
// same two player records through the race rules (the host's bot and the client's player). The
// player steers with SDL keys; the host's bot changes lane and jumps, and the client's copy of
// it follows. Last, the developer's race views draw the session over the client's race.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/runner/register_all_types.h"
#include "character/armature/character_armature.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/io/png_image.h"
#include "engine/math/animation_curve.h"
#include "engine/rendering/camera.h"
#include "engine/resources/resources.h"
#include "foundation/data/character_data_base.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "net/records/network_player_info.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/sync/camera_follow_local_player.h"
#include "race/sync/multiplayer_debug_listener.h"
#include "race/sync/character_path_progress_synchronizer.h"
#include "race/sync/multiplayer_zorvik_character_synchronizer.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/runner/read_controls.h"
#include "run/runner/zorvik_character.h"
#include "support/component_fields.h"
#include "track/path/path_controller.h"
#include "track/registry/prefab_manager.h"
#include "window_fixture.h"

namespace {

using windowtest::WindowTest;

constexpr double kFrame = 1.0 / 60.0;
constexpr float kSpeed = 10.0f;
constexpr const char* kMap = "RaceMapCity";
constexpr const char* kBotId = "bot7";
// A rig value no runner sets by itself, streamed from the host's bot to the client's copy.
constexpr int kMarkedAnimation = 7;

class OnlineClientWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        RegisterAllTypes();
    }
    void TearDown() override {
        for (engine::World* const each : {&host, world}) {
            if (!each) continue;
            const engine::World::Scope scope(*each);
            MultiplayerSessionManager::CloseCurrentSession();
        }
    }

    // The map, the race registry, the transport and the rules of one peer.
    UNetwork* Peer(engine::World& peer, const bool isHost) {
        const engine::World::Scope scope(peer);
        peer.LoadScene(kMap, engine::LoadSceneMode::Additive);
        auto* const registry = peer.CreateGameObject("RaceRegistry")->AddComponent<PrefabManager>();
        test::SetField(*registry, "m_characterDataBase",
                       engine::Ref<Tovo::DAO::CharacterDataBase>(
                           peer.resources().Load<Tovo::DAO::CharacterDataBase>("DAO/RaceCharacterDataBase")));
        auto* const network = peer.CreateGameObject("Network")->AddComponent<UNetwork>();
        network->SetIsHost(isHost);
        network->SetIsHostLocal(false);
        network->Init();
        auto* const rules = peer.CreateGameObject("Rules")->AddComponent<MultiplayerGameRules>();
        rules->SetIsPartyOffline(false);
        rules->SetPrefabList(registry);
        // The jump power of the race scenes' rules.
        rules->SetBaseJumpSpeed(12.0f);
        rules->SetCharacterSpeedCurve(engine::AnimationCurve::Constant(0.0f, 2000.0f, kSpeed));
        return network;
    }
    // The same two records in the peer's session, then the runners.
    void Spawn(engine::World& peer, UNetwork& network) {
        const engine::World::Scope scope(peer);
        MultiplayerSessionManager::SetCurrentSession(std::make_unique<MultiplayerSession>(network, nullptr, ""));
        MultiplayerSession& match = *MultiplayerSessionManager::currentSession();
        auto bot = std::make_shared<NetworkPlayerInfo>(kBotId, "Bot", BoardType{0}, CharacterType::Ruv);
        bot->SetIsBot(true);
        bot->SetPlayerIndex(0);
        match.OnPlayerConnected(bot);
        auto player = std::make_shared<NetworkPlayerInfo>(clientId, "Player", BoardType{0}, CharacterType::Ruv);
        player->SetPlayerIndex(1);
        match.OnPlayerConnected(player);
        MultiplayerGameRules::current()->SpawnCharacters();
    }
    // Both peers in game: every record Playing and every runner moving.
    void GoInGame(engine::World& peer) {
        const engine::World::Scope scope(peer);
        for (const auto& record : MultiplayerSessionManager::currentSession()->players()) {
            record->SetStatus(NetworkPlayerStatus::Playing);
        }
        Messenger::Broadcast<>(TovoEvent::GameStateEvents::InGame);
        for (const auto& entry : MultiplayerGameRules::current()->runners()) entry.runner->StartMovement();
    }
    // One frame of both peers: the host steps, the window draws.
    void Both(const int count = 1) {
        for (int i = 0; i < count; ++i) {
            host.Step(kFrame);
            ASSERT_TRUE(backend->Frame(kFrame));
        }
    }
    bool BothUntil(const std::function<bool()>& done, const double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) Both();
        return done();
    }
    ZorvikCharacter* RunnerIn(engine::World& peer, const std::string& id) {
        const engine::World::Scope scope(peer);
        return MultiplayerGameRules::current()->RunnerOfId(id);
    }
    // A real key press through SDL: down, a frame, up, a frame.
    void Key(const SDL_Keycode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            PushKey(type, key);
            Both();
        }
    }
    void Shot(const std::string& name) { EXPECT_TRUE(backend->SaveScreenshot(ScreenshotPath(name))); }
    // The window's last frame with the debug overlay over the scene, top row first: the
    // backend's capture reads the scene's own framebuffer, which the overlay is drawn over, so
    // this reads the window's buffer that was just swapped (Mesa keeps its contents).
    engine::RgbaImage Shown(const std::string& name) const {
        const int width = windowtest::kWidth;
        const int height = windowtest::kHeight;
        const std::size_t row = static_cast<std::size_t>(width) * 4;
        std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        engine::RgbaImage image{width, height, std::vector<std::uint8_t>(bottomUp.size())};
        for (int y = 0; y < height; ++y) {
            std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)), row,
                        image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(height - 1 - y)));
        }
        EXPECT_TRUE(engine::WritePng(ScreenshotPath(name), width, height, image.pixels));
        return image;
    }
    glm::ivec2 OnScreen(const engine::Vector3& point) const {
        const engine::Camera* const camera = engine::Camera::main();
        return camera ? Project(*camera, point) : glm::ivec2{-1, -1};
    }

    engine::World host;
    std::string clientId;
};

TEST_F(OnlineClientWindow, TheClientSeesTheRemoteRunnerReplicatedAndItsJumpAndSteersItsOwn) {
    UNetwork* const server = Peer(host, true);
    const int socket = [&] {
        const engine::World::Scope scope(host);
        return server->OpenSocket(0);
    }();
    ASSERT_GE(socket, 0);
    const int port = server->transport().HostPort(socket);
    UNetwork* const client = Peer(*world, false);
    {
        const engine::World::Scope scope(*world);
        // The client's own view: the race camera that follows the local runner and the sky's
        // light.
        engine::GameObject* const rig = world->Instantiate(*world->resources().LoadTemplate("Prefabs/Camera/RunCameraRig"));
        rig->AddComponent<CameraFollowLocalPlayer>();
        world->Instantiate(*world->resources().LoadTemplate("Prefabs/Scenery/SkyLighting"));
        client->Connect("127.0.0.1", port);
    }
    ASSERT_TRUE(BothUntil([&] { return !client->localClientId().empty(); }, 10.0)) << "the host gives the client its id";
    clientId = std::string(client->localClientId());
    Spawn(host, *server);
    Spawn(*world, *client);
    {
        // The touch and key reader binds to the local runner when it starts.
        const engine::World::Scope scope(*world);
        world->CreateGameObject("Controls")->AddComponent<ReadControls>();
    }
    Both(30);
    GoInGame(host);
    GoInGame(*world);

    ZorvikCharacter* const hostBot = RunnerIn(host, kBotId);
    ZorvikCharacter* const botCopy = RunnerIn(*world, kBotId);
    ZorvikCharacter* const player = RunnerIn(*world, clientId);
    ZorvikCharacter* const playerOnHost = RunnerIn(host, clientId);
    ASSERT_TRUE(hostBot && botCopy && player && playerOnHost);

    // Position: the copy runs with the host's bot; its distance error stays in bounds.
    Both(120);
    EXPECT_GT(botCopy->currentDistance(), 10.0f);
    EXPECT_NEAR(botCopy->currentDistance(), hostBot->currentDistance(), 15.0f);
    const auto& copySync = *botCopy->gameObject().GetComponent<MultiplayerZorvikCharacterSynchronizer>();
    EXPECT_GT(copySync.timeStamp(), 0u) << "the host's runner-state messages arrive";

    // Lane: the host steers its bot one lane right; the copy steers after it.
    const float lane = hostBot->currentLane();
    {
        const engine::World::Scope scope(host);
        ASSERT_TRUE(hostBot->MoveRight());
    }
    ASSERT_TRUE(BothUntil([&] { return botCopy->currentLane() == lane + 1.0f; }, 2.0)) << "the lane arrives";
    ASSERT_TRUE(BothUntil([&] { return std::abs(botCopy->transform().position().x - hostBot->transform().position().x) < 0.1f; },
                          2.0))
        << "the copy reaches the lane the host's bot runs in";

    // Armature: the host streams its bot's rig to the copy's rig.
    {
        const engine::World::Scope scope(host);
        hostBot->armature()->SetAnimationId(kMarkedAnimation);
    }
    ASSERT_TRUE(BothUntil([&] { return botCopy->armature()->animationId() == kMarkedAnimation; }, 2.0));
    EXPECT_EQ(botCopy->armature()->groundState(), hostBot->armature()->groundState());

    // The player steers with the keyboard; the host's copy of the player follows. The host's path
    // progress (every 0.5 s) puts the player back on the host's lane, so the key comes just after
    // one: the player's state reaches the host before the next one.
    const auto& progress = *player->gameObject().GetComponent<CharacterPathProgressSynchronizer>();
    const std::uint32_t progressSeen = progress.timeStamp();
    ASSERT_TRUE(BothUntil([&] { return progress.timeStamp() != progressSeen; }, 2.0)) << "the host's path progress arrives";
    const float playerLane = player->currentLane();
    Key(SDLK_LEFT);
    ASSERT_TRUE(BothUntil([&] { return player->currentLane() == playerLane - 1.0f; }, 1.0)) << "the key steers";
    ASSERT_TRUE(BothUntil([&] { return playerOnHost->currentLane() == playerLane - 1.0f; }, 2.0))
        << "the host's copy of the player changes lane too";

    // Jump: the bot jumps once on the host; on the client its copy leaves the ground and rises.
    // The transport may drop the jump's unreliable message; the bot's next ones repeat the flag.
    ASSERT_TRUE(BothUntil([&] { return hostBot->motor()->isGrounded() && botCopy->motor()->isGrounded(); }, 3.0));
    const float groundY = botCopy->transform().position().y;
    {
        const engine::World::Scope scope(host);
        ASSERT_TRUE(hostBot->Jump(true));
    }
    ASSERT_TRUE(BothUntil([&] { return !botCopy->motor()->isGrounded(); }, 1.0)) << "the jump arrives";
    float peak = groundY;
    const bool rose = BothUntil([&] {
        peak = std::max(peak, botCopy->transform().position().y);
        return peak > groundY + 1.0f;
    }, 1.5);
    ASSERT_TRUE(rose) << "the copy rises " << peak - groundY;
    const engine::RgbaImage frame = backend->Capture();
    Shot("online_client_remote_jump");
    const glm::ivec2 at = OnScreen(botCopy->transform().position() + engine::Vector3(0.0f, 1.0f, 0.0f));
    ASSERT_GE(at.x, 0);
    ASSERT_LT(at.x, windowtest::kWidth);
    const glm::ivec3 sky = Pixel(frame, {640, 10});
    EXPECT_GT(CountNear(frame, at, 40, [&](glm::ivec3 p) {
                  const glm::ivec3 d = p - sky;
                  return std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 40;
              }),
              400)
        << "the airborne copy is drawn";
    ASSERT_TRUE(BothUntil([&] { return botCopy->motor()->isGrounded(); }, 3.0)) << "and lands";
    EXPECT_NEAR(botCopy->currentDistance(), hostBot->currentDistance(), 15.0f);

    // The developer's race views over the client's race: the session view lists the players,
    // and the client's request switches the host's receive log for the player's runner.
    const engine::GameObject& views = *world->resources().LoadTemplate("Prefabs/Debug/MultiplayerDebug");
    {
        const engine::World::Scope scope(host);
        host.Instantiate(views);
    }
    MultiplayerDebugListener* asking = nullptr;
    {
        const engine::World::Scope scope(*world);
        asking = world->Instantiate(views)->GetComponent<MultiplayerDebugListener>();
    }
    Both(2);
    const auto& hostPlayerSync = *playerOnHost->gameObject().GetComponent<MultiplayerZorvikCharacterSynchronizer>();
    EXPECT_FALSE(hostPlayerSync.logging());
    {
        const engine::World::Scope scope(*world);
        asking->SendStartLogging(clientId);
    }
    ASSERT_TRUE(BothUntil([&] { return hostPlayerSync.logging(); }, 2.0)) << "the host logs the player's messages";
    Both(10);
    const engine::RgbaImage overlay = Shown("online_client_session_view");
    // The session window covers the race with its dark backdrop and light labels.
    const int pixels = windowtest::kWidth * windowtest::kHeight;
    const int dark = Count(overlay, {0, 0}, {windowtest::kWidth, windowtest::kHeight},
                           [](glm::ivec3 p) { return p.r + p.g + p.b < 120; });
    const int light = Count(overlay, {0, 0}, {400, windowtest::kHeight},
                            [](glm::ivec3 p) { return p.r > 180 && p.g > 180 && p.b > 180; });
    EXPECT_GT(dark, pixels * 7 / 10) << "the window over the whole screen";
    EXPECT_GT(light, 500) << "the session's labels";
}

}  // namespace

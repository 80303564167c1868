// The online race scene as the dedicated server and two phones load it, over an in-process
// loopback network: the server takes the host role and a fake hosting service, each phone asks
// for its place as the lobby does. The scene's network pieces are checked on every peer once
// the race is in game.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "engine/physics/collider.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "net/entity/game_state_synchronizer.h"
#include "net/records/network_game_info.h"
#include "net/server/game_lift_server_config.h"
#include "net/server/game_lift_server_init.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "platform/hosting/fake_hosting_service.h"
#include "platform/net/loopback_network.h"
#include "platform/net/loopback_transport.h"
#include "race/rules/environment_spawner.h"
#include "race/rules/multiplayer_game_rules_online.h"
#include "race/rules/online_race_scene.h"
#include "race/runner/multiplayer_character_collision_handler.h"
#include "race/session/inventory_local_player_data.h"
#include "race/sync/network_player_spawner.h"
#include "race/sync/network_transform_synchronizer.h"
#include "register_all_types.h"
#include "run/runner/zorvik_character.h"
#include "support/temp_folder.h"
#include "track/path/path_controller.h"
#include "track/street/street_controller.h"

namespace {

constexpr double kFrame = 1.0 / 30.0;
constexpr int kPort = 7777;

// Three worlds run in one process and talk over one shared loopback medium. The constructor
// prepares them, ToInGame() brings them into the race in the order the server needs, and the test
// then inspects each world in turn. Lookups such as UNetwork::current() depend on the current
// world, so code outside a world's own step opens a World::Scope first.
class OnlineRaceScene : public ::testing::Test {
protected:
    static constexpr std::size_t kPhones = 2;

    OnlineRaceScene() {
        RegisterAllTypes();
        // The settings must be on disk before the server's scene loads. The unnamed stream closes
        // at the end of its statement, so the file is complete by then.
        GameLiftServerConfig::SetConfigFilePath(m_folder.File("server.cfg").string());
        std::ofstream(m_folder.File("server.cfg"))
            << R"({"secondsToAddBot": 1, "secondsToStartLoading": 1, "playerCollisionEnabled": true})";
        // Registered before LoadScene() so that the load cannot be missed. Other scenes are
        // ignored, because the network pieces set up here belong to the race scene.
        m_server.AddSceneLoadedHandler([this](engine::Scene& scene, engine::LoadSceneMode) {
            if (scene.name() != kOnlineRaceScene) return;
            UNetwork* const network = UNetwork::current();
            network->SetTransport(std::make_unique<platform::LoopbackTransport>(m_medium));
            network->SetIsHost(true);
            network->SetIsHostLocal(false);
            GameLiftServerInit* const glue = GameLiftServerInit::Instance();
            glue->SetListeningPort(kPort);
            glue->SetDebugFilePath(m_folder.File("log-").string());
            glue->SetPortsFilePath(m_folder.File("ports.txt").string());
            auto service = std::make_unique<platform::FakeHostingService>();
            // The phones make up their own player session ids, "psess-0" and "psess-1", so the
            // fake service is told to accept them without having issued them.
            service->acceptEveryPlayerSession = true;
            // The raw pointer is taken before the service is moved away. The glue object owns it
            // from then on, and m_hosting only borrows it.
            m_hosting = service.get();
            glue->SetHostingService(std::move(service));
        });
        m_server.LoadScene(kOnlineRaceScene);
        for (std::size_t i = 0; i < kPhones; ++i) {
            engine::World& phone = m_phones[i];
            // Each phone gets its local player data before it loads the race scene; the server
            // gets none, as it has no player of its own.
            m_served[i] = std::make_unique<engine::ServiceRegistry::Scope<ILocalPlayerData>>(
                phone.services().Install<ILocalPlayerData>(m_localPlayers[i]));
            phone.AddSceneLoadedHandler([this, i](engine::Scene& scene, engine::LoadSceneMode) {
                if (scene.name() != kOnlineRaceScene) return;
                // The loopback transport goes in before the session is created, so the client
                // connects over the shared medium and not over a real socket. The address is only
                // nominal, but the port has to be the one the server listens on.
                UNetwork::current()->SetTransport(std::make_unique<platform::LoopbackTransport>(m_medium));
                MultiplayerSessionManager::CreateClientSession("127.0.0.1", kPort, {}, "psess-" + std::to_string(i));
            });
        }
    }
    // Each session is closed inside its own world's scope while the worlds still exist. The
    // settings path and the target frame rate are static, so they are put back for the tests that
    // follow in the same process.
    ~OnlineRaceScene() override {
        for (engine::World* const world : Worlds()) {
            const engine::World::Scope scope(*world);
            MultiplayerSessionManager::CloseCurrentSession();
        }
        GameLiftServerConfig::SetConfigFilePath("server.cfg");
        engine::Time::SetTargetFrameRate(-1);
    }

    // The server comes first, so in each round it steps before the phones.
    std::vector<engine::World*> Worlds() { return {&m_server, &m_phones[0], &m_phones[1]}; }
    void StepAll() {
        for (engine::World* const world : Worlds()) world->Step(kFrame);
    }
    // Time is counted in rounds, one step for each of the worlds: 40 seconds at 30 frames a second
    // is 1200 rounds.
    bool StepAllUntil(const std::function<bool()>& done, const double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) StepAll();
        return done();
    }
    // The server has a game session, then the phones load the scene and ask for their places.
    void ToInGame() {
        // One step lets the requested scene load and its handler run, which is what fills
        // m_hosting. The game session starts next, and the phones load only after the server has
        // stepped with it, so there is a session to join when they ask.
        m_server.Step(kFrame);
        ASSERT_NE(m_hosting, nullptr) << "the server scene loaded";
        m_hosting->StartGameSession({"gsess-1", "fleet-1", 3});
        m_server.Step(kFrame);
        for (engine::World& phone : m_phones) phone.LoadScene(kOnlineRaceScene);
        ASSERT_TRUE(StepAllUntil([this] { return InGame(); }, 40.0)) << "two phones and the server's bot race";
        // Ten more rounds, a third of a second, give messages still on their way time to arrive
        // after the last peer has reached the race.
        for (int i = 0; i < 10; ++i) StepAll();
    }
    // The slowest peer decides: a single world without rules, not yet racing or short of a runner
    // makes this false. The three runners are the two phones' and the server's bot.
    bool InGame() {
        for (engine::World* const world : Worlds()) {
            const engine::World::Scope scope(*world);
            const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
            if (!rules || !rules->gameGoing() || rules->runners().size() != 3) return false;
        }
        return true;
    }

    test::TempFolder m_folder;
    engine::Paths::Scope m_saves{engine::Paths::Folder::PersistentData, m_folder.path()};
    // Declared before the worlds, and shared with each transport, so the medium is there as long
    // as any peer uses it.
    std::shared_ptr<platform::LoopbackNetwork> m_medium = std::make_shared<platform::LoopbackNetwork>();
    engine::World m_server;
    std::array<engine::World, kPhones> m_phones;
    std::array<InventoryLocalPlayerData, kPhones> m_localPlayers;
    // Declared after the phones and their player data, so these registrations are undone first,
    // while what they refer to still exists.
    std::array<std::unique_ptr<engine::ServiceRegistry::Scope<ILocalPlayerData>>, kPhones> m_served;
    platform::FakeHostingService* m_hosting = nullptr;
};

TEST_F(OnlineRaceScene, EveryPeerRacesWithTheScenesNetworkPieces) {
    ToInGame();
    for (engine::World* const world : Worlds()) {
        const engine::World::Scope scope(*world);
        const std::string peer = world == &m_server ? "server" : "phone";
        UNetwork* const network = UNetwork::current();
        ASSERT_NE(network, nullptr) << peer;
        const std::vector<KxMultiplayer::INetworkEntity*> listeners = network->listeners();
        // Compares addresses, so the check is that this very object is registered and not merely
        // one of its kind.
        const auto registered = [&listeners](const KxMultiplayer::INetworkEntity* const entity) {
            return std::find(listeners.begin(), listeners.end(), entity) != listeners.end();
        };

        // The game-state listener lives on its id; only a phone takes its frames.
        auto* const gameState = world->FindObjectOfType<GameStateSynchronizer>();
        ASSERT_NE(gameState, nullptr) << peer;
        EXPECT_TRUE(registered(gameState)) << peer;
        // The expected value flips with the peer: false on the server, true on both phones.
        EXPECT_EQ(gameState->FilterNetworkMessage("GameStateSynchronizer", ""), world != &m_server) << peer;

        // Collisions are on in the server's settings: every runner wears the rules' contact
        // trigger under its own id.
        const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
        for (const auto& entry : rules->runners()) {
            std::vector<MultiplayerCharacterCollisionHandler*> handlers;
            entry.runner->gameObject().GetComponentsInChildren(handlers);
            // Exactly one handler per runner: none would mean the trigger was not added, two that
            // it was added twice. The assertion also guards the front() below.
            ASSERT_EQ(handlers.size(), 1u) << peer << " " << entry.record->id();
            const MultiplayerCharacterCollisionHandler& handler = *handlers.front();
            // The message id is the fixed prefix followed by the player's id, so "p1" would give
            // "mpColliderp1". This keeps the contact messages of different runners apart.
            EXPECT_EQ(handler.sharedMessageId(), "mpCollider" + entry.record->id()) << peer;
            EXPECT_EQ(handler.clientId(), entry.record->id()) << peer;
            EXPECT_EQ(handler.character(), entry.runner) << peer;
            EXPECT_TRUE(handler.sendCollisionMessages()) << peer;
            EXPECT_TRUE(registered(&handler)) << peer;
            const auto* const trigger = handler.gameObject().GetComponent<engine::Collider>();
            ASSERT_NE(trigger, nullptr) << peer;
            EXPECT_TRUE(trigger->isTrigger()) << peer;
        }

        // The race's street spawner is the rules' spawner and leaves the map's path as it is.
        const auto* const spawner = dynamic_cast<const EnvironmentSpawner*>(rules->spawnerInstance());
        ASSERT_NE(spawner, nullptr) << peer;
        ASSERT_NE(PathController::Instance(), nullptr) << peer;
        // An emptied or cut path would fall below 50, so the length shows that the spawner did not
        // replace the map's streets.
        EXPECT_GT(PathController::Instance()->maxLength(), 50.0f) << peer << ": the map's streets stay on the path";

        // The player spawner listens but the race raises no spawn event: it makes no runner.
        auto* const players = world->FindObjectOfType<NetworkPlayerSpawner>();
        ASSERT_NE(players, nullptr) << peer;
        EXPECT_TRUE(registered(players)) << peer;
        EXPECT_TRUE(players->spawnPoints().empty()) << peer;
        std::vector<ZorvikCharacter*> runners;
        // Counts the characters in the whole world, not those in the rules' list, so a runner made
        // by anything else would raise the number above three.
        world->FindObjectsOfType(runners);
        EXPECT_EQ(runners.size(), 3u) << peer << ": only the rules' runners";
        auto* const transform = world->FindObjectOfType<NetworkTransformSynchronizer>();
        ASSERT_NE(transform, nullptr) << peer;
        EXPECT_TRUE(registered(transform)) << peer;
    }
}

}  // namespace

// A headless game client of the end-to-end test. It starts as the game does (the launcher
// fetches the remote values, which point the lobby at the matchmaker and name the matchmaker's
// CA), goes on from "Main" into the online race scene and opens the lobby there as the race
// home opens it after its scene load. The lobby asks the matchmaker for a place and joins the
// race server with the player session it got. The game's auto-play puts a bot driver on the
// player's runner once the race screen shows, so the runner runs and steers, and a scripted
// jump every few seconds makes it jump. Exit codes: 0 finished and then let go by the server,
// 3 the connection page shown (search failed or session refused) or disconnected before the
// finish, 4 out of time.
#include <CLI/CLI.hpp>

#include <any>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "app/runner/game_mode.h"
#include "app/runner/register_all_types.h"
#include "app/runner/start_up.h"
#include "app/runner/temporary_folder.h"
#include "engine/backend/frame_clock.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "foundation/config/configuration.h"
#include "foundation/events/messenger.h"
#include "foundation/events/multiplayer_events.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "platform/remote_config/local_remote_config_service.h"
#include "race/bots/tovo_character_ia.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/rules/online_race_scene.h"
#include "race/session/inventory_local_player_data.h"
#include "race/support/tovo_ui_helper.h"
#include "run/runner/input_listener.h"
#include "run/runner/zorvik_character.h"
#include "services/remote_config/firebase_remote_config_manager.h"

namespace {

// The scripted part of the player's input: the auto-play's driver steers round what is ahead
// but jumps only over what it must and changes lane only when its lane is blocked, so the
// runner is also asked, through its input component as a swipe would, to jump every few seconds
// of the race and to change lane towards the middle now and then. Counts the lane changes and
// the jumps that lifted the runner.
struct ScriptedJumps {
    static constexpr float kFirstJump = 2.0f;
    static constexpr float kJumpEvery = 4.0f;
    static constexpr float kFirstSwipe = 5.0f;
    static constexpr float kSwipeEvery = 8.0f;
    static constexpr float kLiftWithin = 0.5f;

    int laneChanges = 0;
    int jumps = 0;
    long lastLane = 0;
    bool seen = false;
    float raceTime = 0.0f;
    float nextJump = kFirstJump;
    float nextSwipe = kFirstSwipe;
    float askedAt = -1.0f;

    void Step(ZorvikCharacter& runner, const float deltaTime) {
        const long lane = std::lround(runner.currentLane());
        if (seen && lane != lastLane) ++laneChanges;
        lastLane = lane;
        seen = true;
        raceTime += deltaTime;
        if (askedAt >= 0.0f && runner.velocity().y > 1.0f) {
            ++jumps;
            askedAt = -1.0f;
        } else if (askedAt >= 0.0f && raceTime - askedAt > kLiftWithin) {
            askedAt = -1.0f;
        }
        InputListener* const input = runner.input();
        if (input && raceTime >= nextSwipe) {
            nextSwipe += kSwipeEvery;
            if (lane > 0) {
                input->MoveLeft();
            } else {
                input->MoveRight();
            }
        }
        if (raceTime < nextJump) return;
        nextJump += kJumpEvery;
        if (input) {
            input->Jump();
            askedAt = raceTime;
        }
    }
};

// Ends the run once the connection is gone (after the finish: the server's shutdown), the
// lobby showed its connection error, or time ran out.
class RaceClientWatch final : public engine::Component {
    ENGINE_COMPONENT(RaceClientWatch)
public:
    static void Describe(engine::TypeBuilder<RaceClientWatch>&) {}
    double timeLimit = 90.0;

    void Start() override {
        Messenger::AddListener<std::string>(MultiplayerEvents::PickupEvents::PickupGrabbed, m_grabbed);
    }
    void OnDestroy() override {
        Messenger::RemoveListener<std::string>(MultiplayerEvents::PickupEvents::PickupGrabbed, m_grabbed);
    }

    void Update() override {
        engine::World& world = gameObject().world();
        MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
        const auto own = session ? session->localPlayerInfo() : nullptr;
        const UNetwork* const network = UNetwork::current();
        const bool connected = own && network && network->isConnected();
        if (connected) m_wasConnected = true;
        const MultiplayerGameRules* const rules = MultiplayerGameRules::current();
        ZorvikCharacter* const runner = rules ? rules->character() : nullptr;
        if (runner && own && own->status() == NetworkPlayerStatus::Playing) {
            m_input.Step(*runner, static_cast<float>(world.time().deltaTime));
        }
        if (own && own->status() == NetworkPlayerStatus::GameOver && !m_finished) {
            m_finished = true;
            std::printf("race client: finished place=%d lanes=%d jumps=%d pickups=%d map=%s\n",
                        static_cast<int>(own->playerPosition()), m_input.laneChanges, m_input.jumps, m_pickupsGrabbed,
                        session->networkGameInfo().mapName().c_str());
            std::fflush(stdout);
        }
        const UI::GUIManager* const manager = UI::GUIManager::instance();
        int code = -1;
        if (m_wasConnected && !connected) {
            code = m_finished ? 0 : 3;
        } else if (manager && manager->Contains(UI::ConstGUI::error)) {
            code = 3;
        } else if (world.time().realtimeSinceStartup > timeLimit) {
            code = 4;
        }
        if (code < 0 || world.quitting()) return;
        std::printf("race client: exit %d\n", code);
        std::fflush(stdout);
        world.SetExitCode(code);
        world.mainThreadQueue().Post([&world] { world.Quit(); });
        SetEnabled(false);
    }

private:
    // Item boxes the player's runner opened.
    void OnPickupGrabbed(const std::string& clientId) {
        const UNetwork* const network = UNetwork::current();
        if (network && clientId == network->localClientId() && !m_finished) ++m_pickupsGrabbed;
    }

    ScriptedJumps m_input;
    int m_pickupsGrabbed = 0;
    Callback<std::string> m_grabbed = Callback<std::string>::Bind(this, [this](const std::string& id) { OnPickupGrabbed(id); });
    bool m_wasConnected = false;
    bool m_finished = false;
};

// The game's auto-play with the bot driver's template, as the developer scene holds it.
void AddAutoPlay(engine::World& world) {
    engine::GameObject* const object = world.CreateGameObject("AutoPlay");
    world.DontDestroyOnLoad(*object);
    TovoUIHelper* const helper = object->AddComponent<TovoUIHelper>();
    const engine::TypeInfo* const type = engine::TypeRegistry::Instance().Find(helper->TypeName());
    const engine::FieldInfo* const field = type ? type->FindField("m_tovoCharacteIA") : nullptr;
    engine::GameObject* const driver = world.resources().LoadTemplate(std::string(TovoCharacterIA::kTemplatePath));
    if (!field || !driver || !field->set(*helper, std::any(engine::Ref<engine::GameObject>(driver)))) {
        std::fprintf(stderr, "race client: no bot driver for the auto-play\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"End-to-end race client"};
    std::string dataDir;
    std::string matchmakerUrl;
    std::string caPath;
    int seed = 0;
    double timeLimit = 90.0;
    app.add_option("--data", dataDir)->required();
    app.add_option("--matchmaker-url", matchmakerUrl, "HTTPS address of the matchmaking endpoint")->required();
    app.add_option("--ca", caPath, "PEM file of the CA that signs the matchmaker's certificate")->required();
    app.add_option("--seed", seed);
    app.add_option("--time-limit", timeLimit);
    CLI11_PARSE(app, argc, argv);

    engine::Paths::SetDataPath(dataDir);
    const TemporaryFolder save;
    engine::Paths::SetPersistentDataPath(save.path().string());
    RegisterAllTypes();
    engine::RegisterComponent<RaceClientWatch>();
    engine::HeadlessBackend backend(seed);
    engine::World& world = backend.world();
    InventoryLocalPlayerData localPlayer;
    const auto served = world.services().Install<ILocalPlayerData>(localPlayer);
    // The remote values a fetch brings: the matchmaker and its CA; a failed search shows the
    // connection page instead of falling back to the local race.
    platform::LocalRemoteConfigService remote;
    remote.SetServerValues({{"multiplayer_matchmaking_url", matchmakerUrl},
                            {"multiplayer_matchmaking_ca_file", caPath},
                            {"use_connection_multiplayer_offline", "0"}});
    const auto remoteServed = world.services().Install<platform::RemoteConfigService>(remote);

    AddAutoPlay(world);
    bool lobbyOpened = false;
    world.AddSceneLoadedHandler([&](engine::Scene& scene, engine::LoadSceneMode) {
        // The launcher's remote configuration fetches from the service instead of simulating
        // the fetch (its setting), so the values above become the active ones.
        if (scene.name() == kFirstScene) {
            if (FirebaseRemoteConfigManager* const manager = world.FindObjectOfType<FirebaseRemoteConfigManager>()) {
                manager->SetSimulateFetch(false);
            }
            return;
        }
        if (scene.name() != kOnlineRaceScene || lobbyOpened) return;
        lobbyOpened = true;
        GiveRacePickups();
        engine::GameObject* const object = world.CreateGameObject("RaceClientWatch");
        world.DontDestroyOnLoad(*object);
        object->AddComponent<RaceClientWatch>()->timeLimit = timeLimit;
        // The transport of the online scene is a client: the lobby takes the online path.
        if (UI::GUIManager* const manager = UI::GUIManager::instance()) manager->ShowPopup(UI::ConstGUI::multiplayerLobby);
    });
    // A player who may race, with a nickname of its own as the nickname screen gives one.
    StartInFirstScene(world, std::string(kOnlineRaceScene), [seed] {
        PrepareMode("multiplayer");
        if (Configuration::nicknameUser().empty()) Configuration::SetNicknameUser("Racer" + std::to_string(seed));
    });
    engine::SteadyFrameClock clock;
    return backend.RunUntilQuit(clock);
}

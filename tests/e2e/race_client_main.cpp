// A headless game client of the end-to-end test: it asks the matchmaking endpoint for a place,
// joins the race server with the player session it got (CreateClientSession, as the lobby does)
// and runs the online race scene until the server has closed the match. No input is fed: the
// runner keeps its lane down the straight race map. Exit codes: 0 finished and then let go by
// the server, 2 no place, 3 refused or disconnected before the finish, 4 out of time.
#include <CLI/CLI.hpp>
#include <httplib.h>

#include <cstdio>
#include <map>
#include <string>

#include "app/runner/register_all_types.h"
#include "app/runner/temporary_folder.h"
#include "engine/backend/frame_clock.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "race/rules/online_race_scene.h"
#include "race/session/inventory_local_player_data.h"

namespace {

// Ends the run once the connection is gone (after the finish: the server's shutdown), the
// session was refused, or time ran out.
class RaceClientWatch final : public engine::Component {
    ENGINE_COMPONENT(RaceClientWatch)
public:
    static void Describe(engine::TypeBuilder<RaceClientWatch>&) {}
    double timeLimit = 90.0;
    bool refused = false;
    bool wasConnected = false;
    bool finished = false;

    void Update() override {
        engine::World& world = gameObject().world();
        MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
        const auto own = session ? session->localPlayerInfo() : nullptr;
        const UNetwork* const network = UNetwork::current();
        const bool connected = own && network && network->isConnected();
        if (connected) wasConnected = true;
        if (own && own->status() == NetworkPlayerStatus::GameOver && !finished) {
            finished = true;
            std::printf("race client: finished\n");
            std::fflush(stdout);
        }
        int code = -1;
        if (refused) {
            code = 3;
        } else if (wasConnected && !connected) {
            code = finished ? 0 : 3;
        } else if (world.time().realtimeSinceStartup > timeLimit) {
            code = 4;
        }
        if (code < 0 || world.quitting()) return;
        std::printf("race client: exit %d\n", code);
        world.SetExitCode(code);
        world.mainThreadQueue().Post([&world] { world.Quit(); });
        SetEnabled(false);
    }
};

// "a=b,c=[[d=e]]" into its outer pairs, brackets kept.
std::map<std::string, std::string> Pairs(const std::string& text) {
    std::map<std::string, std::string> pairs;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t equals = text.find('=', at);
        if (equals == std::string::npos) break;
        std::size_t end = equals + 1;
        int depth = 0;
        while (end < text.size() && (depth > 0 || text[end] != ',')) {
            if (text[end] == '[') ++depth;
            if (text[end] == ']') --depth;
            ++end;
        }
        std::string value = text.substr(equals + 1, end - equals - 1);
        if (value.starts_with("[[") && value.ends_with("]]")) value = value.substr(2, value.size() - 4);
        pairs[text.substr(at, equals - at)] = value;
        at = end + 1;
    }
    return pairs;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"End-to-end race client"};
    std::string dataDir;
    int matchmakerPort = 0;
    std::string caPath;
    std::string matchName = "current_version:103;compatible_versions:";
    double timeLimit = 90.0;
    app.add_option("--data", dataDir)->required();
    app.add_option("--matchmaker-port", matchmakerPort)->required();
    app.add_option("--ca", caPath)->required();
    app.add_option("--time-limit", timeLimit);
    CLI11_PARSE(app, argc, argv);

    httplib::SSLClient client("127.0.0.1", matchmakerPort);
    client.set_ca_cert_path(caPath.c_str());
    client.enable_server_certificate_verification(true);
    client.set_read_timeout(std::chrono::seconds(45));
    const httplib::Params query{{"region", "local"}, {"max_results", "1"}, {"sort_by_player_count", "desc"},
                                {"queue_name", "race"}, {"build_name", "local"}, {"creator", "e2e"},
                                {"capacity", "3"}, {"name", matchName}};
    const httplib::Result reply =
        client.Get(httplib::append_query_params("/ZK2/gamelift/JoinOrCreateMatchOnQueue.aspx", query));
    if (!reply || reply->status != 200) {
        std::fprintf(stderr, "race client: no matchmaking reply\n");
        return 2;
    }
    const auto outer = Pairs(reply->body);
    if (outer.count("result") == 0 || outer.at("result") != "true") {
        std::fprintf(stderr, "race client: %s\n", reply->body.c_str());
        return 2;
    }
    const auto session = Pairs(outer.at("player_session"));
    const std::string address = session.at("ip_address");
    const int port = std::stoi(session.at("port"));
    const std::string playerSessionId = session.at("session_id");

    engine::Paths::SetDataPath(dataDir);
    const TemporaryFolder save;
    engine::Paths::SetPersistentDataPath(save.path().string());
    RegisterAllTypes();
    engine::RegisterComponent<RaceClientWatch>();
    engine::HeadlessBackend backend(static_cast<std::int32_t>(matchmakerPort));
    engine::World& world = backend.world();
    InventoryLocalPlayerData localPlayer;
    const auto served = world.services().Install<ILocalPlayerData>(localPlayer);
    RaceClientWatch* watch = nullptr;
    world.AddSceneLoadedHandler([&](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() != kOnlineRaceScene || watch) return;
        engine::GameObject* const object = world.CreateGameObject("RaceClientWatch");
        world.DontDestroyOnLoad(*object);
        watch = object->AddComponent<RaceClientWatch>();
        watch->timeLimit = timeLimit;
        MultiplayerSessionManager::CreateClientSession(
            address, port,
            [&watch](const bool success, const std::string_view message) {
                if (!success && watch) watch->refused = true;
                if (!success) std::fprintf(stderr, "race client: refused: %.*s\n", static_cast<int>(message.size()), message.data());
            },
            playerSessionId);
    });
    world.LoadScene(kOnlineRaceScene);
    engine::SteadyFrameClock clock;
    return backend.RunUntilQuit(clock);
}

// The dedicated race server: the online race scene in the host role, headless, in the working
// folder that holds "server.cfg", "ports.txt" and "serverlogs/log-", until the race is over.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "app/runner/register_all_types.h"
#include "app/runner/temporary_folder.h"
#include "engine/backend/frame_clock.h"
#include "engine/backend/headless_backend.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "net/server/game_lift_server_config.h"
#include "net/server/game_lift_server_init.h"
#include "net/server/server_log.h"
#include "net/server/server_texts.h"
#include "net/transport/unetwork.h"
#include "platform/hosting/http_hosting_service.h"
#include "race/rules/online_race_scene.h"

namespace {

// Must be the same name that ChildProcessLauncher puts into the child's environment, or the server
// would report without its token.
constexpr const char* kTokenVariable = "GAME_HOSTING_PROCESS_TOKEN";

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"The dedicated race server"};
    // The matchmaker passes "server.cfg" explicitly; this default serves a start by hand.
    std::string config(ServerTexts::kConfigFilePath);
    std::string dataDir;
    int port = 7777;
    std::string hostingAddress = "127.0.0.1";
    int hostingPort = 0;
    // Each server draws its own race map unless a seed is given (reproducible runs).
    int seed = static_cast<int>(std::random_device{}() & 0x7fffffffu);
    app.add_option("--config", config, "Server settings (JSON)");
    app.add_option("--data", dataDir, "Folder of the authored content")->check(CLI::ExistingDirectory);
    app.add_option("--port", port, "First UDP port to host the race on")->check(CLI::Range(1, 65535));
    app.add_option("--hosting-address", hostingAddress, "Address of the hosting service");
    // With the default of 0 the server hosts its race without a hosting service, and the token
    // goes unused.
    app.add_option("--hosting-port", hostingPort, "HTTP port of the hosting service (none: no service)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--seed", seed, "Seed of the world's random stream (random by default)");
    CLI11_PARSE(app, argc, argv);

    // The log takes lines only once its file exists.
    if (!ServerLog::Create(std::string(ServerTexts::kDebugFilePath))) {
        std::fprintf(stderr, "Cannot create %s in the working folder\n", std::string(ServerTexts::kDebugFilePath).c_str());
        return EXIT_FAILURE;
    }
    // The settings file, data path and persistent path are all set before the scene is loaded, so
    // its objects find them in place.
    GameLiftServerConfig::SetConfigFilePath(config);
    if (!dataDir.empty()) engine::Paths::SetDataPath(dataDir);
    // Declared before the backend and so destroyed after it: the folder outlasts the world that
    // may write there.
    const TemporaryFolder save;
    engine::Paths::SetPersistentDataPath(save.path().string());
    // Has to come before LoadScene, so the types are registered when the scene's objects are
    // created.
    RegisterRaceServerTypes();
    // Null when the server was not started by a launcher; it is replaced by an empty text where
    // the hosting service is built.
    const char* const token = std::getenv(kTokenVariable);

    engine::HeadlessBackend backend(seed);
    engine::World& world = backend.world();
    // Added before LoadScene so that the first load cannot be missed. It captures main's locals by
    // reference, which works because they are declared before the backend and outlive it.
    world.AddSceneLoadedHandler([&](engine::Scene& scene, engine::LoadSceneMode) {
        // The handler is called for other scenes as well, and those must not be turned into a
        // host.
        if (scene.name() != kOnlineRaceScene) return;
        // A dedicated host: no player sits at it.
        if (UNetwork* const network = UNetwork::current()) {
            network->SetIsHost(true);
            network->SetIsHostLocal(false);
        }
        GameLiftServerInit* const glue = GameLiftServerInit::Instance();
        // Without this object there is nothing to take the port or the service, and the scene goes
        // on with its own settings.
        if (!glue) return;
        // Set with or without a hosting service, since the race needs its UDP port either way. For
        // a launched server this is the port the fleet assigned; the one it later reports through
        // Ready is what players are given.
        glue->SetListeningPort(port);
        if (hostingPort > 0) {
            glue->SetHostingService(
                std::make_unique<platform::HttpHostingService>(hostingAddress, hostingPort, token ? token : ""));
        }
    });
    world.LoadScene(kOnlineRaceScene);
    engine::SteadyFrameClock clock;
    // Blocks for the whole race and makes the backend's result the exit code. The matchmaker
    // learns of the end by polling the process.
    return backend.RunUntilQuit(clock);
}

// The dedicated race server registers only the types of its own content (no screens, minigame
// or developer tools). This program registers exactly what the server does, then runs the
// server's race on each map with the server's game session and three bots: every scene and
// template it loads must name only types it knows, and the race must run to its end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/io/paths.h"
#include "net/server/game_lift_server_config.h"
#include "net/server/game_lift_server_init.h"
#include "net/session/multiplayer_session.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"
#include "platform/hosting/fake_hosting_service.h"
#include "platform/net/loopback_network.h"
#include "platform/net/loopback_transport.h"
#include "race/rules/multiplayer_game_rules_online.h"
#include "race/rules/online_race_scene.h"
#include "register_all_types.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

// One step of game time. kMaxFrames steps of this length come to 200 seconds.
constexpr double kFrame = 1.0 / 60.0;
// The match watchdog's limit: a race still going after it has failed.
constexpr int kMaxFrames = 200 * 60;

class DedicatedServerContent : public ::testing::TestWithParam<const char*> {
protected:
    // The configuration is written and its path set before a test loads a scene, so the server's
    // code finds it when it starts.
    DedicatedServerContent() {
        RegisterRaceServerTypes();
        std::ofstream(m_folder.File("server.cfg")) << R"({"secondsToAddBot": -1, "secondsToStartLoading": 1})";
        GameLiftServerConfig::SetConfigFilePath(m_folder.File("server.cfg").string());
    }
    // The session is closed while the server's world is still alive and current. The frame rate is
    // a static setting that would outlast this fixture, so it is put back for the next test.
    ~DedicatedServerContent() override {
        const engine::World::Scope scope(m_server);
        MultiplayerSessionManager::CloseCurrentSession();
        engine::Time::SetTargetFrameRate(-1);
    }
    // Opens the file anew on each call and returns its whole text, so lines added since the last
    // call are seen. A file that cannot be opened gives an empty string.
    std::string ServerLog() const {
        std::ifstream in(m_folder.File("log-"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The order of these members matters: m_saves takes its path from m_folder, and as members are
    // destroyed in reverse, the world goes first and the folder last.
    test::TempFolder m_folder;
    engine::Paths::Scope m_saves{engine::Paths::Folder::PersistentData, m_folder.path()};
    std::shared_ptr<platform::LoopbackNetwork> m_medium = std::make_shared<platform::LoopbackNetwork>();
    engine::World m_server;
};

TEST_P(DedicatedServerContent, TheServersRaceLoadsOnlyTypesItRegistersAndRunsToItsEnd) {
    const test::LogCapture log;
    const engine::World::Scope scope(m_server);
    platform::FakeHostingService* hosting = nullptr;
    // Creates an empty log file before the server is given its path.
    std::ofstream(m_folder.File("log-")).flush();
    // The handler runs when the race scene has loaded, so the transport, host flags and fake
    // hosting service are in place before the first step below. A failed ASSERT leaves only this
    // handler; hosting then stays null and the check after the step stops the test.
    m_server.AddSceneLoadedHandler([&](engine::Scene& scene, engine::LoadSceneMode) {
        if (scene.name() != kOnlineRaceScene) return;
        UNetwork* const network = UNetwork::current();
        ASSERT_NE(network, nullptr);
        network->SetTransport(std::make_unique<platform::LoopbackTransport>(m_medium));
        network->SetSimulateLatency(false);
        network->SetIsHost(true);
        network->SetIsHostLocal(false);
        GameLiftServerInit* const glue = GameLiftServerInit::Instance();
        ASSERT_NE(glue, nullptr);
        glue->SetPortsFilePath(m_folder.File("ports.txt").string());
        glue->SetDebugFilePath(m_folder.File("log-").string());
        auto service = std::make_unique<platform::FakeHostingService>();
        // The raw pointer is taken before ownership moves to the server's object, as the test
        // starts the game session through it later.
        hosting = service.get();
        glue->SetHostingService(std::move(service));
    });
    m_server.LoadScene(kOnlineRaceScene);
    m_server.Step(kFrame);
    MultiplayerGameRulesOnline* const rules = MultiplayerGameRulesOnline::current();
    ASSERT_TRUE(hosting && rules);
    // The race is narrowed to the map under test before the session starts, so no other map can be
    // picked from the list.
    rules->SetMapSceneNames({GetParam()});
    hosting->StartGameSession({"gsess-content", "fleet-content", 3});
    m_server.Step(kFrame);
    MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
    ASSERT_NE(session, nullptr);
    // Three bots fill the race, matching the three runners and the "3 Players" in the log line
    // awaited below.
    for (int i = 0; i < 3; ++i) session->CreateIA();

    bool raced = false;
    bool finished = false;
    for (int frame = 1; frame <= kMaxFrames && !finished; ++frame) {
        m_server.Step(kFrame);
        // Remembers that the race was once under way with all three runners, as that may no longer
        // hold in the frame where the end is noticed.
        raced = raced || (rules->gameGoing() && rules->runners().size() == 3);
        // The server's log file, read once a second of game time.
        finished = frame % 60 == 0 && ServerLog().find("Game Finished with 3 Players!") != std::string::npos;
    }
    EXPECT_TRUE(raced) << "three runners raced";
    EXPECT_NE(ServerLog().find("Game Finished with 3 Players!"), std::string::npos) << ServerLog();
    // An unregistered type shows up as a log line and need not stop the race, so the whole log is
    // searched even after a race that ended well.
    for (const test::LogCapture::Line& line : log.lines()) {
        EXPECT_EQ(line.text.find("unknown component type"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("is not registered"), std::string::npos) << line.text;
    }
}

// Each map runs in a fresh fixture with its own folder, network and world.
INSTANTIATE_TEST_SUITE_P(Maps, DedicatedServerContent, ::testing::Values("RaceMapCity", "RaceMapBeach"));

}  // namespace

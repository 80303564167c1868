/*
 * Runs the server component against a fake hosting service and a loopback network, from Init to
 * the end of the process. Init creates the log and announces a port; a game session from the
 * service then becomes the current host session, which opens the socket. If that socket lands on
 * another port, the server announces itself again. Health checks and termination arrive from the
 * service and are judged by their reports and by the log. The current session is static, so the
 * fixture closes it after each test.
 */
#include "net/server/game_lift_server_init.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../support/net_test_peers.h"
#include "engine/core/world.h"
#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"
#include "net/session/multiplayer_session_manager.h"
#include "platform/hosting/fake_hosting_service.h"
#include "platform/net/loopback_network.h"
#include "support/temp_folder.h"

namespace {

using Policy = platform::PlayerSessionCreationPolicy;

std::vector<std::string> Messages(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> messages;
    // "MM/dd/yyyy HH:mm:ss: message"; the blank line after each entry is skipped.
    constexpr std::size_t kStampLength = 21;
    for (std::string line; std::getline(in, line);) {
        // The stamp is 10 characters of date, a space, 8 of time, then a colon and a space: 21.
        // The minimum keeps substr from throwing on a shorter line, which becomes an empty
        // message.
        if (!line.empty()) messages.push_back(line.substr(std::min(kStampLength, line.size())));
    }
    return messages;
}

// Members are destroyed in reverse order, so the world and its server go before the folder that
// holds their log and before the clock scope.
class GameLiftServerInitTest : public ::testing::Test {
protected:
    GameLiftServerInitTest() {
        server = world.CreateGameObject("Server")->AddComponent<GameLiftServerInit>();
        server->SetDebugFilePath((folder.path() / "serverlogs" / "log-").string());
        server->SetPortsFilePath((folder.path() / "ports.txt").string());
        peer = test::MakeLoopbackPeer(world, test::Role::Client, medium);
    }
    ~GameLiftServerInitTest() override {
        // Runs before any member is destroyed, while the session's world and peer still exist.
        MultiplayerSessionManager::CloseCurrentSession();
    }
    // Hands the fake to the server and keeps a reference. Moving the pointer doesn't move the
    // object, so the reference holds as long as the server keeps the service.
    platform::FakeHostingService& UseFake() {
        auto fake = std::make_unique<platform::FakeHostingService>();
        platform::FakeHostingService& reference = *fake;
        server->SetHostingService(std::move(fake));
        return reference;
    }
    // Pins the clock `seconds` after the process started.
    void SetAge(const std::int64_t seconds) {
        // The creation time is in local ticks and the clock is pinned in UTC, hence the offset is
        // subtracted. For an age of 900 the clock stands exactly 15 minutes after creation.
        engine::Clock::SetUtcNowForTests(server->creationTime() - engine::Clock::LocalOffsetTicks() +
                                         seconds * engine::Clock::kTicksPerSecond);
    }
    std::vector<std::string> Log() const { return Messages(server->debugFilePath()); }

    engine::ClockScope clock;
    test::TempFolder folder;
    engine::World world;
    std::shared_ptr<platform::LoopbackNetwork> medium = std::make_shared<platform::LoopbackNetwork>();
    // Owned by the world; dangling once the world has destroyed the component.
    GameLiftServerInit* server = nullptr;
    std::unique_ptr<test::Peer> peer;
};

TEST_F(GameLiftServerInitTest, WithoutAServiceInitFailsAtOnceButTheLogIsCreated) {
    // Init is what creates the file, so this message is dropped and must be absent from the log
    // read below.
    server->WriteLog("before Init");
    EXPECT_FALSE(std::filesystem::exists(server->debugFilePath()));
    std::vector<bool> results;
    server->Init([&](const bool ready) { results.push_back(ready); });
    // The callback has already run when Init returns, and exactly once.
    EXPECT_EQ(results, std::vector<bool>{false});
    ASSERT_TRUE(std::filesystem::exists(server->debugFilePath()));
    server->WriteLog("after Init");
    EXPECT_EQ(Log(), std::vector<std::string>{"after Init"});
    EXPECT_FALSE(server->AcceptPlayerSession("psess-a").success);
    EXPECT_EQ(server->AcceptPlayerSession("psess-a").error, "");
}

TEST_F(GameLiftServerInitTest, GameSessionBecomesTheHostSessionOnTheListeningPort) {
    platform::FakeHostingService& fake = UseFake();
    fake.acceptedPlayerSessions = {"psess-a"};
    std::vector<bool> results;
    server->Init([&](const bool ready) { results.push_back(ready); });
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(fake.readyPort, 7777);
    // Being ready only announces the port; the session appears after the service starts one.
    EXPECT_EQ(MultiplayerSessionManager::currentSession(), nullptr);

    fake.StartGameSession({"gsess-1", "fleet-9", 3});
    world.Step();
    MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(peer->network->isHost());
    EXPECT_FALSE(peer->network->isHostLocal());
    EXPECT_EQ(peer->network->port(), 7777);
    EXPECT_EQ(fake.activations, 1);
    EXPECT_EQ(session->networkGameInfo().fleetId(), "fleet-9");

    EXPECT_TRUE(server->AcceptPlayerSession("psess-a").success);
    EXPECT_EQ(server->AcceptPlayerSession("other").error, "Player session not found");
    session->SetRefuseIncomingConnections(true);
    // Refusing connections on the session is passed on to the service as a policy and leaves a
    // line in the log.
    EXPECT_EQ(fake.policies, std::vector<Policy>{Policy::DENY_ALL});
    EXPECT_EQ(Log(), std::vector<std::string>{"UpdatePlayerSessionCreationPolicy DENY_ALL"});
}

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(GameLiftServerInitTest, AHostSocketOnAnotherPortIsAnnouncedAgainAndWrittenToThePortsFile) {
    // Another server, in a world of its own, holds the announced port.
    engine::World other;
    // It shares the medium with the server's peer, so both compete for the same ports.
    const std::unique_ptr<test::Peer> holder = test::MakeLoopbackPeer(other, test::Role::Host, medium);
    ASSERT_GE(holder->network->OpenSocket(7777), 0);
    platform::FakeHostingService& fake = UseFake();
    server->Init();
    // The port is announced before any socket is opened, so the conflict can't be noticed yet.
    ASSERT_EQ(fake.readyPort, 7777);
    fake.StartGameSession({"gsess-1", "fleet-9", 3});
    world.Step();
    // The newest world is the holder's: look at the server's.
    const engine::World::Scope scope(world);
    ASSERT_NE(MultiplayerSessionManager::currentSession(), nullptr);
    // 7777 is taken, so the host socket ends up on 7778. The service, the component and the ports
    // file must all follow it.
    EXPECT_EQ(peer->network->port(), 7778);
    EXPECT_EQ(fake.readyPort, 7778);
    EXPECT_EQ(server->listeningPort(), 7778);
    EXPECT_EQ(ReadText(server->portsFilePath()), "7778\n");
    EXPECT_EQ(fake.activations, 1);
}

TEST_F(GameLiftServerInitTest, TheOpenedPortIsWrittenToThePortsFile) {
    platform::FakeHostingService& fake = UseFake();
    // Has to come before Init, which announces the port.
    server->SetListeningPort(9100);
    server->Init();
    EXPECT_FALSE(std::filesystem::exists(server->portsFilePath())) << "nothing is open before the game session";
    fake.StartGameSession({"gsess-1", "fleet-9", 3});
    world.Step();
    EXPECT_EQ(fake.readyPort, 9100);
    EXPECT_EQ(ReadText(server->portsFilePath()), "9100\n");
}

// One health check: whether a session exists, its player count, the server's age, and the expected
// verdict.
struct HealthCase {
    bool session;
    int players;
    std::int64_t ageSeconds;
    bool healthy;
};

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GameLiftHealth : public GameLiftServerInitTest, public ::testing::WithParamInterface<HealthCase> {};

TEST_P(GameLiftHealth, NeedsASessionWithPlayersOrAYoungServer) {
    const HealthCase& health = GetParam();
    // No service is set, but Init still creates the log that the unhealthy cases read.
    server->Init();
    test::SetRole(*peer->network, test::Role::Host);
    if (health.session) {
        MultiplayerSession* const session = MultiplayerSessionManager::CreateHostSession(7777, {});
        ASSERT_NE(session, nullptr);
        // Each computer player counts as a player for the health check.
        for (int player = 0; player < health.players; ++player) session->CreateIA();
    }
    SetAge(health.ageSeconds);
    EXPECT_EQ(server->OnHealthCheck(), health.healthy);
    if (health.healthy) {
        EXPECT_TRUE(Log().empty());
    } else if (!health.session) {
        EXPECT_EQ(Log(), (std::vector<std::string>{"Process Not Healthy!!", "CurrentSession is Null!"}));
    } else {
        const std::vector<std::string> lines = Log();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], "Process Not Healthy!!");
        // Compares only the start of the line, since the creation time after it changes from run
        // to run.
        EXPECT_EQ(lines[1].rfind("PlayerCount is 0, timeDifference is 00:15:00, creationTime is ", 0), 0u) << lines[1];
    }
}

// An empty session is tolerated for less than 15 minutes: 899 seconds pass and 900 do not. With
// one player the age no longer matters, and without a session even 10 seconds is too old.
INSTANTIATE_TEST_SUITE_P(Cases, GameLiftHealth,
                         ::testing::Values(HealthCase{false, 0, 10, false}, HealthCase{true, 0, 899, true},
                                           HealthCase{true, 0, 900, false}, HealthCase{true, 1, 5000, true}));

TEST_F(GameLiftServerInitTest, ServiceAsksForHealthPeriodically) {
    platform::FakeHostingService& fake = UseFake();
    fake.healthCheckIntervalSeconds = 1.0;
    server->Init();
    SetAge(1);
    // The 130 frames cover two one-second intervals but not a third. Both reports are false
    // because no session exists, however young the server is.
    world.StepFrames(130);
    EXPECT_EQ(fake.healthReports, (std::vector<bool>{false, false}));
}

TEST_F(GameLiftServerInitTest, TerminationEndsTheProcessAndQuitsAfterTheFrame) {
    auto owned = std::make_unique<platform::FakeHostingService>();
    platform::FakeHostingService& fake = *owned;
    server->SetHostingService(std::move(owned));
    server->Init();
    // Copied now, because the component is gone by the time the log is read.
    const std::string path = server->debugFilePath();
    fake.RequestTermination();
    world.Step();
    // The fake must be read between the two steps: the first ends the process at the service, the
    // second quits and destroys it.
    EXPECT_TRUE(fake.ended);
    EXPECT_FALSE(world.quitting());
    world.Step();
    // Quitting destroyed the component and the service it owned: only the log is left to read.
    EXPECT_TRUE(world.quitting());
    EXPECT_EQ(Messages(path), (std::vector<std::string>{"OnProcessTerminate()", "ShutDownServer()", "ShutDownServer Finished OK",
                                               "OnApplicationQuit()"}));
}

}  // namespace

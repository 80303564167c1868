/*
 * Takes a dedicated race server from idle through joining, loading and racing to its shutdown,
 * with hosting faked and clients replaced by records whose status the tests set. Start writes the
 * settings, creates the rules and obtains the session, so it must come before any Join. From then
 * on control alternates: a test changes statuses, steps game time so that the server's routines
 * can react, and reads the records, the quit flag and the server log. The derived fixtures begin
 * further along this path or run it with a table of cases.
 */
#include "race/rules/multiplayer_game_rules_online.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "net/server/game_lift_server_config.h"
#include "net/server/game_lift_server_init.h"
#include "platform/hosting/fake_hosting_service.h"
#include "race_fixture.h"
#include "support/temp_folder.h"

namespace {

// The dedicated race server in one headless world: the hosting service a fake, the server log
// and "server.cfg" in a temporary folder, the online rules on a straight track, and human
// players joined by accepting their records as the session does for a client's request.
class OnlineServerTest : public test::LoopbackNetTest {
protected:
    // A coarse frame keeps the long limits cheap: 300 s take 1200 steps. A quarter is also exact
    // in binary, so adding it up does not drift.
    static constexpr double kFrame = 0.25;

    void SetUp() override {
        LoopbackNetTest::SetUp();
        engine::RegisterPhysicsTypes();
        RegisterGameTypes();
        net::RegisterTypes();
        RegisterRaceTypes();
        test::RaceTrack(world, 1000.0f);
        host = MakeLoopbackPeer(world, test::Role::Host, medium);
        GameLiftServerConfig::SetConfigFilePath(folder.File("server.cfg").string());
        auto* const glue = world.CreateGameObject("Server")->AddComponent<GameLiftServerInit>();
        glue->SetDebugFilePath(folder.File("log-").string());
        glue->SetPortsFilePath(folder.File("ports.txt").string());
        auto service = std::make_unique<platform::FakeHostingService>();
        // Taken before the move, which leaves the unique_ptr empty. From then on the server
        // component holds the fake, and this pointer does not own it.
        fake = service.get();
        glue->SetHostingService(std::move(service));
        server = glue;
    }
    void TearDown() override {
        MultiplayerSessionManager::CloseCurrentSession();
        // The path and the frame rate are static settings that outlast the fixture, so they are
        // put back before the next test; the path would otherwise still name a file in this test's
        // folder.
        GameLiftServerConfig::SetConfigFilePath("server.cfg");
        engine::Time::SetTargetFrameRate(-1);
    }

    // Writes the settings, starts the rules and hands the game session over.
    void Start(const std::string& config) {
        // The temporary stream closes at the end of this statement, so the settings are complete
        // on disk before the rules are created.
        std::ofstream(folder.File("server.cfg")) << config;
        rules = world.CreateGameObject("Rules")->AddComponent<MultiplayerGameRulesOnline>();
        rules->SetMapSceneNames({"RunnerStreet3Lanes"});
        world.Step(kFrame);
        fake->StartGameSession({"gsess-1", "fleet-1", 3});
        world.Step(kFrame);
        session = MultiplayerSessionManager::currentSession();
        ASSERT_NE(session, nullptr);
    }
    // A human player accepted by the host.
    MultiplayerGameRules::PlayerInfo Join(const std::string& id) {
        auto record = std::make_shared<NetworkPlayerInfo>(id, "Name" + id, BoardType{}, CharacterType::Ruv);
        record->SetStatus(NetworkPlayerStatus::Connecting);
        session->SendConnectionAccepted(record);
        // Returns the record the session holds under this id, so that a caller changes the one the
        // server's routines look at.
        return session->GetPlayerInfo(id);
    }
    // Leaves the bots alone: the tests play the part of the clients, while the bots' progress is
    // the server's own work.
    void SetHumans(const NetworkPlayerStatus status) const {
        for (const auto& record : session->playerList()) {
            if (!record->isBot()) record->SetStatus(status);
        }
    }
    int Bots() const {
        const auto list = session->playerList();
        return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& r) { return r->isBot(); }));
    }
    // Steps frames of `kFrame` for `seconds`, or until the world quits.
    void Run(const double seconds) {
        // The small tolerance avoids an extra frame from rounding. Run(1.5) takes six frames, a
        // length between two multiples is rounded up, and zero or a negative length takes none.
        for (double t = 0.0; t < seconds - 1e-9 && !world.quitting(); t += kFrame) world.Step(kFrame);
    }
    // The messages of the server log, without their time stamps.
    std::vector<std::string> Log() const {
        // Reads the file anew on each call and from its beginning, so a message once logged is
        // still found later in the test.
        std::ifstream in(folder.File("log-"));
        std::vector<std::string> messages;
        constexpr std::size_t kStampLength = 21;
        for (std::string line; std::getline(in, line);) {
            // The cut is limited to the line's length because substr throws when the start lies
            // beyond the end; a line shorter than the stamp becomes an empty message.
            if (!line.empty()) messages.push_back(line.substr(std::min(kStampLength, line.size())));
        }
        return messages;
    }
    bool Logged(const std::string& message) const {
        const std::vector<std::string> lines = Log();
        // Compares whole messages, not parts of them, so the expected text must match to the last
        // character.
        return std::find(lines.begin(), lines.end(), message) != lines.end();
    }
    // Two humans and the bot they get, all connected and ready: the race goes to the load.
    void ToTheLoad() {
        Start(R"({"secondsToAddBot": 1, "secondsToStartLoading": 1})");
        Join("A");
        Join("B");
        Run(1.5);
        ASSERT_EQ(session->playerCount(), 3);
        // The statuses are raised one stage at a time with frames between them, so that the start
        // routine sees each stage. The last 3 s cover the 1 s countdown to the load and the
        // loading of the map.
        SetHumans(NetworkPlayerStatus::Connected);
        Run(1.0);
        SetHumans(NetworkPlayerStatus::ReadyToPlay);
        Run(3.0);
        ASSERT_EQ(rules->runners().size(), 3u);
    }

    test::TempFolder folder;
    test::SessionEnvironment environment;
    // Members are initialized in the order of declaration, so the environment has to stand above
    // the scope it creates.
    engine::ServiceRegistry::Scope<ILocalPlayerData> served = environment.Serve(world);
    platform::FakeHostingService* fake = nullptr;
    GameLiftServerInit* server = nullptr;
    MultiplayerSession* session = nullptr;
    MultiplayerGameRulesOnline* rules = nullptr;
};

TEST_F(OnlineServerTest, TheServerIdlesAtOneFrameASecondAndReportsReadyBeforeAnySession) {
    // Written by hand instead of through Start, because Start would also hand over a game session
    // and end the idle state under test.
    std::ofstream(folder.File("server.cfg")) << R"({"secondsToAddBot": -1})";
    rules = world.CreateGameObject("Rules")->AddComponent<MultiplayerGameRulesOnline>();
    world.Step(kFrame);
    EXPECT_EQ(world.time().targetFrameRate, 1);
    EXPECT_EQ(GameLiftServerConfig::secondsToAddBot(), -1);
    EXPECT_EQ(fake->readyPort, 7777);
    EXPECT_TRUE(fake->initialized);
}

struct BotCase {
    const char* name;
    int secondsToAddBot;
    std::vector<double> joins;  // seconds after the first join at which each human joins
    double botNotBefore;        // no bot up to this time after the first join
    double botBy;               // the bot is in by then; negative: never
};

class OnlineBotRule : public OnlineServerTest, public ::testing::WithParamInterface<BotCase> {};

TEST_P(OnlineBotRule, OneBotComesAfterTheCountdownOfTheLastOfTheFirstTwoConnections) {
    const BotCase& c = GetParam();
    Start(R"({"secondsToAddBot": )" + std::to_string(c.secondsToAddBot) + "}");
    double now = 0.0;
    for (std::size_t i = 0; i < c.joins.size(); ++i) {
        // Join times count from the first join, so only the difference is stepped. With joins at 0
        // and 10 and a countdown of 17 s, the bot is due at 27 s: none at 26.75 s, one at 27.5 s.
        Run(c.joins[i] - now);
        now = c.joins[i];
        Join("H" + std::to_string(i));
    }
    Run(c.botNotBefore - now);
    EXPECT_EQ(Bots(), 0) << "at " << c.botNotBefore << " s";
    if (c.botBy < 0) {
        Run(60.0);
        EXPECT_EQ(Bots(), 0);
        EXPECT_FALSE(rules->iaCreated());
        return;
    }
    Run(c.botBy - c.botNotBefore);
    EXPECT_EQ(Bots(), 1) << "by " << c.botBy << " s";
    Run(60.0);
    EXPECT_EQ(Bots(), 1) << "at most one bot";
}

// In the last case the second join at 1 s would bring a bot at 6 s, but the third human takes the
// last place at 2 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnlineBotRule,
    ::testing::Values(BotCase{"NegativeMeansNoBot", -1, {0.0}, 30.0, -1.0},
                      BotCase{"ALonePlayerGetsOne", 1, {0.0}, 0.75, 1.5},
                      BotCase{"TheSecondJoinRestartsTheCountdown", 17, {0.0, 10.0}, 26.75, 27.5},
                      BotCase{"ThreeHumansNeedNone", 5, {0.0, 1.0, 2.0}, 30.0, -1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineServerTest, ThreePlayersCloseTheMatchToNewConnections) {
    Start(R"({"secondsToAddBot": 1})");
    Join("A");
    Run(1.5);
    EXPECT_EQ(session->playerCount(), 2);
    // One human and one bot leave a place free, so the match stays open until the second human
    // makes three.
    EXPECT_FALSE(session->refuseIncomingConnections());
    Join("B");
    Run(0.5);
    EXPECT_EQ(session->networkGameInfo().state(), NetworkGameState::StartingGame);
    EXPECT_TRUE(session->refuseIncomingConnections());
    EXPECT_EQ(session->networkGameInfo().mapName(), "RunnerStreet3Lanes") << "chosen at the first player";
}

struct WatchdogCase {
    const char* name;
    // How far the humans get: Connected (never ready), ReadyToPlay (never load), LoadedGameMap.
    NetworkPlayerStatus reached;
    // Seconds from the point at which the watchdog starts; it has not fired just before.
    double limit;
    const char* line;
    // A watchdog started before, which this one replaced: its line never appears.
    const char* replaced;
};

class OnlineWatchdog : public OnlineServerTest, public ::testing::WithParamInterface<WatchdogCase> {};

TEST_P(OnlineWatchdog, TheLatestWatchdogShutsTheServerDownAfterItsLimit) {
    const WatchdogCase& c = GetParam();
    Start(R"({"secondsToAddBot": 1, "secondsToStartLoading": 1})");
    Join("A");
    Join("B");
    Run(1.5);
    ASSERT_EQ(session->playerCount(), 3);
    SetHumans(NetworkPlayerStatus::Connected);
    Run(0.5);  // the connection watchdog starts here
    // Statuses are compared by their order, so the stages add up: a case that reaches
    // LoadedGameMap passes through ReadyToPlay and the spawn first.
    if (c.reached >= NetworkPlayerStatus::ReadyToPlay) {
        SetHumans(NetworkPlayerStatus::ReadyToPlay);
        // The load is ordered after 1 s and the runners spawn once the map has loaded.
        for (int frame = 0; frame < 40 && rules->runners().empty(); ++frame) world.Step(kFrame);
        ASSERT_EQ(rules->runners().size(), 3u);
    }
    if (c.reached >= NetworkPlayerStatus::LoadedGameMap) {
        SetHumans(NetworkPlayerStatus::LoadedGameMap);
        // Polled every 0.5 s, then the countdown of 2 s.
        for (int frame = 0; frame < 40 && !Logged("Starting Game Now"); ++frame) world.Step(kFrame);
        ASSERT_TRUE(Logged("Starting Game Now"));
    }
    // Brackets the limit by a second on either side: for 300 s the line must be missing after 299
    // s and present after 301 s.
    Run(c.limit - 1.0);
    EXPECT_FALSE(Logged(c.line));
    EXPECT_FALSE(world.quitting());
    Run(2.0);
    EXPECT_TRUE(Logged(c.line));
    EXPECT_TRUE(Logged("ShutDownServer Finished OK"));
    EXPECT_TRUE(world.quitting());
    if (c.replaced[0] != '\0') {
        EXPECT_FALSE(Logged(c.replaced));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnlineWatchdog,
    ::testing::Values(
        WatchdogCase{"Connection", NetworkPlayerStatus::Connected, 300.0,
                     "Timeout luego de validar 2 usuarios conectados... Nunca cambiaron a Connected?", ""},
        WatchdogCase{"Loading", NetworkPlayerStatus::ReadyToPlay, 180.0, "Timeout antes de LoadedGameMap...",
                     "Timeout luego de validar 2 usuarios conectados... Nunca cambiaron a Connected?"},
        WatchdogCase{"Match", NetworkPlayerStatus::LoadedGameMap, 180.0, "Timeout de la partida...",
                     "Timeout antes de LoadedGameMap..."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineServerTest, AStatusWaitThatTimesOutEndsOnlyWhenEveryPlayerHasPassed) {
    Start(R"({"secondsToAddBot": 1})");
    Join("A");
    Join("B");
    Run(1.5);
    session->GetPlayerInfo("A")->SetStatus(NetworkPlayerStatus::Connected);
    // Long enough to tell the two behaviours apart: had the 30 s time-out released the routine,
    // the 300 s watchdog would have fired at about 330 s.
    Run(340.0);
    EXPECT_FALSE(Logged("Timeout luego de validar 2 usuarios conectados... Nunca cambiaron a Connected?"))
        << "past its 30 s the wait still holds the routine: no connection watchdog yet";
    EXPECT_FALSE(world.quitting());
    session->GetPlayerInfo("B")->SetStatus(NetworkPlayerStatus::Connected);
    Run(301.0);
    EXPECT_TRUE(Logged("Timeout luego de validar 2 usuarios conectados... Nunca cambiaron a Connected?"));
}

TEST_F(OnlineServerTest, TheRaceStartsWithTheCountdownAndTheBotsPlaying) {
    ToTheLoad();
    SetHumans(NetworkPlayerStatus::LoadedGameMap);
    for (int frame = 0; frame < 40 && !Logged("Starting Game Now"); ++frame) world.Step(kFrame);
    ASSERT_TRUE(Logged("Starting Game Now"));
    // The server leaves its idle rate of one frame a second once the race is on.
    EXPECT_EQ(world.time().targetFrameRate, 60);
    EXPECT_EQ(session->networkGameInfo().state(), NetworkGameState::InGame);
    EXPECT_TRUE(rules->gameGoing());
    for (const auto& record : session->playerList()) {
        if (record->isBot()) {
            EXPECT_EQ(record->status(), NetworkPlayerStatus::Playing);
        }
    }
    EXPECT_GT(session->networkGameInfo().serverGameStartTimestamp(), 0.0f);
}

// Leaves the race in game: every record Playing.
class OnlineRaceEnd : public OnlineServerTest {
protected:
    void SetUp() override {
        OnlineServerTest::SetUp();
        ToTheLoad();
        SetHumans(NetworkPlayerStatus::LoadedGameMap);
        for (int frame = 0; frame < 40 && !rules->gameGoing(); ++frame) world.Step(kFrame);
        // A fatal failure in SetUp makes the framework skip the test body, so the derived tests
        // can rely on a race that is going.
        ASSERT_TRUE(rules->gameGoing());
        SetHumans(NetworkPlayerStatus::Playing);
    }
};

TEST_F(OnlineRaceEnd, TheLastFinishShutsTheServerDownFifteenSecondsOfGameTimeLater) {
    // Walks a copy, so the rules are free to change their own list while they handle a finish.
    for (const auto& entry : std::vector(rules->runners())) rules->OnFinishLineCrossed(entry.runner.Get());
    EXPECT_TRUE(Logged("Player NameA Reached the line!"));
    EXPECT_TRUE(Logged("Game Finished with 3 Players!"));
    Run(14.5);
    EXPECT_FALSE(world.quitting()) << "the match watchdog and the shutdown wait both still run";
    EXPECT_FALSE(Logged("ShutDownServer()"));
    Run(1.0);
    EXPECT_TRUE(Logged("ShutDownServer Finished OK"));
    EXPECT_TRUE(world.quitting());
    EXPECT_FALSE(Logged("Timeout de la partida..."));
}

TEST_F(OnlineRaceEnd, AForcedFinishAlsoShutsDownFifteenSecondsLater) {
    // No runner has crossed the line here, yet the same 15 s wait applies: still up after 14.5 s,
    // gone after 15.5 s.
    rules->OnFinishForce();
    EXPECT_TRUE(Logged("Finishgame Forced"));
    Run(14.5);
    EXPECT_FALSE(world.quitting());
    Run(1.0);
    EXPECT_TRUE(world.quitting());
}

struct LeaveCase {
    const char* name;
    std::vector<std::string> leaving;
    bool shutsDownAtOnce;
};

class OnlineLeave : public OnlineRaceEnd, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(OnlineLeave, OnlyABotLeftOrNobodyShutsDownAtOnce) {
    for (const std::string& id : GetParam().leaving) session->OnPlayerDisconnected(id);
    // The decision is taken during the disconnect call itself; the world's quit flag is only
    // checked two frames later.
    EXPECT_EQ(rules->shutDown(), GetParam().shutsDownAtOnce);
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(world.quitting(), GetParam().shutsDownAtOnce);
    if (!GetParam().shutsDownAtOnce) {
        EXPECT_EQ(rules->runners().size(), 2u);
        EXPECT_TRUE(rules->gameGoing()) << "two runners race on";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, OnlineLeave,
                         ::testing::Values(LeaveCase{"BothHumansLeaveTheBotAlone", {"A", "B"}, true},
                                           LeaveCase{"OneHumanStaysWithTheBot", {"A"}, false},
                                           LeaveCase{"TheOtherHumanLeavesToo", {"B", "A"}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OnlineServerTest, ASecondStartRoutineQuitsWithAnErrorCode) {
    Start(R"({"secondsToAddBot": -1})");
    // Start has already set the start routine going, so this call finds one running. Unlike the
    // offline rules, which carry on with the first routine, the server gives up with exit code 1.
    rules->Initialize();
    EXPECT_TRUE(Logged("m_gameServerInitializationCoroutine was not null goodbye sweet world"));
    EXPECT_EQ(world.exitCode(), 1);
    world.Step(kFrame);
    EXPECT_TRUE(world.quitting());
}

}  // namespace

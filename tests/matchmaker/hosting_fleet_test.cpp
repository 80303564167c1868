/*
 * Tests a fleet that starts race servers on demand, places players in their sessions and ends
 * servers that fail their health checks, with a stub in place of real processes. A join that needs
 * a new server blocks until that server is active, so it runs on a second thread while the test
 * thread plays the server's calls. A join that finds room in an open session returns without a
 * launch. Time for health checks comes in through Tick as plain seconds, so those tests need no
 * real waiting. Server calls are matched to a server by the process token recorded with its
 * launch.
 */
#include "hosting_fleet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "matchmaker_service.h"
#include "support/temp_folder.h"

namespace {

using namespace std::chrono_literals;

// Records launches; a process runs until the test ends it, and a kill ends it.
class StubLauncher final : public IProcessLauncher {
public:
    // Filled by the launching thread; the test reads it only after launched has gone up or the
    // join has ended.
    std::vector<Request> launches;
    // Read by the test while a join launches on its own thread.
    std::atomic<std::size_t> launched{0};
    std::map<long, bool> running;
    std::vector<long> killed;
    bool fails = false;

    std::optional<long> Launch(const Request& request) override {
        if (fails) return std::nullopt;
        launches.push_back(request);
        // The request is already in the list, so ids start at 101, the number the tests use for
        // the first server.
        const long id = 100 + static_cast<long>(launches.size());
        running[id] = true;
        // Raised last: once the test thread sees the new count, the request and the running flag
        // are already written.
        ++launched;
        return id;
    }
    bool Running(const long processId) override { return running[processId]; }
    void Kill(const long processId) override {
        killed.push_back(processId);
        running[processId] = false;
    }
};

class HostingFleetTest : public ::testing::Test {
protected:
    HostingFleet::Settings Settings() {
        HostingFleet::Settings settings;
        settings.workFolder = folder.path();
        settings.serverConfig = R"({"secondsToAddBot": 1})";
        settings.firstServerPort = 47000;
        return settings;
    }
    // Plays a race server through start-up as the hosting service sees it: ready on its
    // port, the game session fetched, the session active.
    void BringUp(const std::string& token, const int port) {
        // The order is fixed: Events hands over the game session, and Activate fails for a server
        // that has not been handed one. A failed ASSERT leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(fleet.Init(token).success);
        ASSERT_TRUE(fleet.Ready(token, port).success);
        const std::optional<nlohmann::json> events = fleet.Events(token, std::nullopt);
        ASSERT_TRUE(events && events->contains("gameSession"));
        ASSERT_TRUE(fleet.Activate(token).success);
    }
    // A join that waits on another thread while the test brings the new server up.
    HostingFleet::Join JoinNew(const std::string& match, const int port) {
        HostingFleet::Join join;
        std::atomic<bool> done{false};
        std::thread waiting([&] {
            join = fleet.JoinOrCreate(match, 5000ms);
            done = true;
        });
        while (!done && launcher.launched <= servers) std::this_thread::sleep_for(1ms);
        // Without a launch the join found room in an open session, or failed, and port goes
        // unused. With one, the server is brought up while the join still waits within its 5 s,
        // and servers moves on so that the next call waits for a further launch.
        if (launcher.launched > servers) {
            ++servers;
            BringUp(launcher.launches.back().processToken, port);
        }
        // The other thread writes join, so it may be read only once that thread has ended.
        waiting.join();
        return join;
    }
    std::string NextText() { return "id" + std::to_string(++m_counter); }

    // The fleet is built from the folder, the launcher and the counter, so they are declared above
    // it. Members are destroyed in reverse order, so they also outlive it.
    test::TempFolder folder;
    StubLauncher launcher;
    std::size_t servers = 0;
    int m_counter = 0;
    HostingFleet fleet{Settings(), launcher, [this] { return NextText(); }};
};

TEST_F(HostingFleetTest, AFirstJoinStartsAServerInAFolderOfItsOwnAndAnswersOnceItIsActive) {
    const HostingFleet::Join join = JoinNew("103", 47010);
    ASSERT_TRUE(join.success) << join.error;
    EXPECT_EQ(join.ipAddress, "127.0.0.1");
    EXPECT_EQ(join.port, 47010) << "the port the server reported, not the one it was given";
    EXPECT_EQ(join.gameSessionId.rfind("gsess-", 0), 0u);
    EXPECT_EQ(join.playerSessionId.rfind("psess-", 0), 0u);
    ASSERT_EQ(launcher.launches.size(), 1u);
    const std::filesystem::path working = launcher.launches[0].workingFolder;
    EXPECT_TRUE(std::filesystem::is_regular_file(working / "serverlogs" / "log-"));
    std::ifstream config(working / "server.cfg");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(config), {}), R"({"secondsToAddBot": 1})");
    EXPECT_GE(launcher.launches[0].port, 47000);
}

TEST_F(HostingFleetTest, PlayerSessionIdsAreAcceptedOnceAndOnlyByTheirOwnServer) {
    const HostingFleet::Join first = JoinNew("103", 47010);
    const HostingFleet::Join other = JoinNew("104", 47011);  // another build: another server
    ASSERT_TRUE(first.success && other.success);
    const std::string server = launcher.launches[0].processToken;
    // The order of the cases matters: the first uses the id up, which makes the second fail. An id
    // from another server gets the same answer as an invented one, and an unknown token fails with
    // its own error even with a real id.
    const struct {
        std::string token;
        std::string id;
        bool accepted;
        const char* error;
    } cases[] = {
        {server, first.playerSessionId, true, ""},
        {server, first.playerSessionId, false, "Player session already used"},
        {server, other.playerSessionId, false, "Player session not found"},
        {server, "psess-made-up", false, "Player session not found"},
        {"not-a-server", first.playerSessionId, false, "Unknown process"},
    };
    for (const auto& c : cases) {
        const platform::HostingOutcome outcome = fleet.Accept(c.token, c.id);
        EXPECT_EQ(outcome.success, c.accepted) << c.id;
        EXPECT_EQ(outcome.error, c.error) << c.id;
    }
}

TEST_F(HostingFleetTest, JoinsFillTheFullestOpenSessionUpToThreeThenStartAnother) {
    // a, b and c fill the three places of the first session, so d launches a server and e joins d
    // there. The ports given for b, c and e go unused.
    const HostingFleet::Join a = JoinNew("103", 47010);
    const HostingFleet::Join b = JoinNew("103", 47011);
    EXPECT_EQ(b.gameSessionId, a.gameSessionId);
    const HostingFleet::Join c = JoinNew("103", 47011);
    EXPECT_EQ(c.gameSessionId, a.gameSessionId);
    EXPECT_EQ(launcher.launches.size(), 1u);
    const HostingFleet::Join d = JoinNew("103", 47012);
    EXPECT_NE(d.gameSessionId, a.gameSessionId) << "three is the capacity";
    const HostingFleet::Join e = JoinNew("103", 47013);
    EXPECT_EQ(e.gameSessionId, d.gameSessionId);
    // Two open sessions: the fuller one is filled first.
    EXPECT_TRUE(fleet.Ending(launcher.launches[0].processToken).success);
    // d and e hold two places in the second session; f takes the third, so the launch count stays
    // at two.
    const HostingFleet::Join f = JoinNew("103", 47014);
    EXPECT_EQ(f.gameSessionId, d.gameSessionId);
    EXPECT_EQ(launcher.launches.size(), 2u);
}

TEST_F(HostingFleetTest, ADeniedSessionTakesNoMorePlayersUntilItAcceptsAgain) {
    const HostingFleet::Join a = JoinNew("103", 47010);
    const std::string token = launcher.launches[0].processToken;
    EXPECT_TRUE(fleet.Policy(token, "DENY_ALL").success);
    const HostingFleet::Join b = JoinNew("103", 47011);
    EXPECT_NE(b.gameSessionId, a.gameSessionId);
    EXPECT_TRUE(fleet.Policy(token, "ACCEPT_ALL").success);
    EXPECT_FALSE(fleet.Policy(token, "SOME").success);
    // Both sessions hold one player now, so either may be picked; what counts is that no third
    // server starts.
    const HostingFleet::Join c = JoinNew("103", 47012);
    EXPECT_EQ(launcher.launches.size(), 2u);
    EXPECT_TRUE(c.gameSessionId == a.gameSessionId || c.gameSessionId == b.gameSessionId);
}

TEST_F(HostingFleetTest, AServerThatNeverBecomesActiveFailsTheJoinAndAnEndedOneIsForgotten) {
    HostingFleet::Join join;
    std::thread waiting([&] { join = fleet.JoinOrCreate("103", 50ms); });
    waiting.join();
    EXPECT_FALSE(join.success);
    EXPECT_EQ(join.error, "The race server did not start in time");
    // 101 is the first launch. Once it is marked as stopped, the next Tick drops the server, and
    // its token then yields no events object at all rather than an empty one.
    launcher.running[101] = false;
    fleet.Tick(1.0);
    EXPECT_TRUE(fleet.Servers().empty());
    EXPECT_FALSE(fleet.Events(launcher.launches[0].processToken, std::nullopt).has_value());
    launcher.fails = true;
    EXPECT_EQ(fleet.JoinOrCreate("103", 50ms).error, "Could not start a race server");
}

TEST_F(HostingFleetTest, HealthIsCheckedEveryTenSecondsAfterTheHandAndThreeFailuresEndTheServer) {
    ASSERT_TRUE(JoinNew("103", 47010).success);
    const std::string token = launcher.launches[0].processToken;
    fleet.Tick(9.0);
    EXPECT_FALSE(fleet.Events(token, std::nullopt)->contains("healthCheck"));
    // The hand happened at fleet time 0: the first check is due at 10 s.
    const struct {
        double now;
        std::optional<bool> answer;
        // Silence counts only when the next check falls due. At 30 s the count is still 1, from
        // the false answer at 20 s; the unanswered check of 30 s makes it 2 at 40 s.
        int failures;
    } steps[] = {{10.0, true, 0}, {20.0, false, 1}, {30.0, std::nullopt, 1}, {40.0, std::nullopt, 2}};
    for (const auto& step : steps) {
        fleet.Tick(step.now);
        const nlohmann::json asked = *fleet.Events(token, std::nullopt);
        EXPECT_TRUE(asked.value("healthCheck", false)) << step.now;
        if (step.answer) fleet.Events(token, step.answer);
        EXPECT_EQ(fleet.Servers().at(0).healthFailures, step.failures) << step.now;
    }
    fleet.Tick(50.0);  // the check of 40 s went unanswered: the third failure
    EXPECT_TRUE(fleet.Servers().at(0).terminating);
    EXPECT_TRUE(fleet.Events(token, std::nullopt)->value("terminate", false));
    // Told to terminate at 50 s, the server is killed at 55 s; 54 s is still within the 5 s it has
    // to end by itself.
    fleet.Tick(54.0);
    EXPECT_TRUE(launcher.killed.empty()) << "it has a while to end by itself";
    fleet.Tick(55.0);
    EXPECT_EQ(launcher.killed, std::vector<long>{101});
}

TEST_F(HostingFleetTest, NoHealthCheckBeforeTheGameSessionIsHanded) {
    HostingFleet::Join join;
    std::thread waiting([&] { join = fleet.JoinOrCreate("103", 100ms); });
    waiting.join();
    // This server was launched but never called Init or Ready, so a minute of ticks brings neither
    // a check nor a failure.
    const std::string token = launcher.launches.at(0).processToken;
    for (double now = 10.0; now <= 60.0; now += 10.0) {
        fleet.Tick(now);
        EXPECT_FALSE(fleet.Events(token, std::nullopt)->contains("healthCheck")) << now;
    }
    EXPECT_FALSE(fleet.Servers().at(0).terminating);
    EXPECT_FALSE(fleet.Activate(token).success) << "no game session was handed yet";
}

TEST(JoinReplyText, SuccessCarriesThePlayerSessionAndAFailureItsError) {
    HostingFleet::Join join;
    join.success = true;
    join.ipAddress = "127.0.0.1";
    join.port = 7780;
    join.playerSessionId = "psess-1";
    join.gameSessionId = "gsess-2";
    join.fleetId = "fleet-local";
    EXPECT_EQ(JoinReplyText(join),
              "result=true,player_session=[[ip_address=127.0.0.1,port=7780,session_id=psess-1,"
              "game_session_id=gsess-2,fleet_id=fleet-local,player_data=]]");
    HostingFleet::Join failed;
    failed.error = "No room, try again [later]";
    // Commas and square brackets structure the reply, so each one in the error becomes a space; a
    // comma followed by a space leaves two.
    EXPECT_EQ(JoinReplyText(failed), "result=false,error=No room  try again  later ");
}

}  // namespace

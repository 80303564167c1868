/*
 * Checks the in-memory hosting service used in place of a real one. A server process calls
 * InitSdk, then ProcessReady with its callbacks, then ActivateGameSession, and only then can it
 * accept player sessions. Events from the hosting side are queued by the test and reach the
 * callbacks during Poll, which also drives the periodic health check.
 */
#include "platform/hosting/fake_hosting_service.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::FakeHostingService;
using platform::GameSession;

class FakeHostingServiceTest : public ::testing::Test {
protected:
    // The ASSERT macros need a function returning void, and a failure leaves only this helper. The
    // health callback answers by turns: the first call gives false, the second true.
    void Ready() {
        ASSERT_TRUE(service.InitSdk().success);
        ASSERT_TRUE(service.ProcessReady(7777, {.onStartGameSession = [this](const GameSession& session) {
                                                    started.push_back(session.gameSessionId);
                                                },
                                                .onHealthCheck = [this] { return ++healthChecks % 2 == 0; },
                                                .onProcessTerminate = [this] { ++terminations; }})
                        .success);
    }

    FakeHostingService service;
    std::vector<std::string> started;
    int healthChecks = 0;
    int terminations = 0;
};

TEST_F(FakeHostingServiceTest, RequestsNeedTheirPredecessors) {
    // Nothing has been initialized yet, so both requests are refused.
    EXPECT_FALSE(service.ProcessReady(7777, {}).success);
    EXPECT_FALSE(service.ActivateGameSession().success);
    service.initSucceeds = false;
    EXPECT_FALSE(service.InitSdk().success);
    // The switch has to be turned back on, because Ready() asserts that InitSdk succeeds.
    service.initSucceeds = true;
    Ready();
    EXPECT_EQ(service.readyPort, 7777);
    EXPECT_FALSE(service.AcceptPlayerSession("p").success) << "no game session is active yet";
    // Being ready is enough for activation here; no StartGameSession has to come before it.
    EXPECT_TRUE(service.ActivateGameSession().success);
}

TEST_F(FakeHostingServiceTest, CallbacksArriveOnPoll) {
    Ready();
    service.StartGameSession({"gsess-1", "fleet", 3});
    service.RequestTermination();
    EXPECT_TRUE(started.empty());
    // A poll that advances no time still delivers everything queued.
    service.Poll(0.0);
    EXPECT_EQ(started, std::vector<std::string>{"gsess-1"});
    EXPECT_EQ(terminations, 1);
    // Health checks fall due every 60.0 of polled time. 59.0 is too little, the next 1.0 completes
    // the first period, and a further 60.0 the second, giving false and then true.
    service.Poll(59.0);
    EXPECT_TRUE(service.healthReports.empty());
    service.Poll(1.0);
    service.Poll(60.0);
    EXPECT_EQ(service.healthReports, (std::vector<bool>{false, true}));
    // Later polls do not deliver the same events again.
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(terminations, 1);
}

TEST_F(FakeHostingServiceTest, PlayerSessionsAreAcceptedAsConfiguredAndRecorded) {
    Ready();
    ASSERT_TRUE(service.ActivateGameSession().success);
    service.acceptedPlayerSessions = {"psess-a"};
    EXPECT_TRUE(service.AcceptPlayerSession("psess-a").success);
    const platform::HostingOutcome refused = service.AcceptPlayerSession("psess-b");
    EXPECT_FALSE(refused.success);
    EXPECT_EQ(refused.error, "Player session not found");
    // This setting overrides the list, so the session refused a moment ago is now accepted.
    service.acceptEveryPlayerSession = true;
    EXPECT_TRUE(service.AcceptPlayerSession("psess-b").success);
    // Refused requests are recorded as well, which is why "psess-b" appears twice.
    EXPECT_EQ(service.acceptRequests, (std::vector<std::string>{"psess-a", "psess-b", "psess-b"}));
    EXPECT_TRUE(service.ProcessEnding().success);
    EXPECT_TRUE(service.ended);
}

TEST(PlayerSessionCreationPolicy, NamesAreTheServiceValues) {
    // The names go out as text, so they must match the service's spelling exactly.
    EXPECT_EQ(platform::PlayerSessionCreationPolicyName(platform::PlayerSessionCreationPolicy::ACCEPT_ALL), "ACCEPT_ALL");
    EXPECT_EQ(platform::PlayerSessionCreationPolicyName(platform::PlayerSessionCreationPolicy::DENY_ALL), "DENY_ALL");
}

}  // namespace

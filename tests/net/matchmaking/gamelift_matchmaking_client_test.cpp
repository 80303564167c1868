/*
 * Runs the matchmaking client against a local HTTPS server and checks the query it sends, the
 * result it hands back and the thread it does so on. Requests are answered on server threads,
 * while callbacks arrive on the main thread as the world is stepped, so tests poll and step frames
 * until a result is in. The server picks its behaviour from the name parameter: "hang" blocks,
 * "down" gives a 503, and other names get the reply text. Queries are recorded on the way, so
 * tests can compare them with what was asked.
 */
#include "net/matchmaking/gamelift_matchmaking_client.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "support/local_https_server.h"
#include "support/poll_until.h"

namespace {

using namespace KxGamelift;
using namespace std::chrono_literals;

constexpr const char* kPath = "/ZK2/gamelift/JoinOrCreateMatchOnQueue.aspx";

// A matchmaker over HTTPS on loopback that answers from the query it gets, and a client that
// trusts its certificate.
class MatchmakingClientTest : public ::testing::Test {
protected:
    // The handler is installed before the server starts, and the client gets its address only
    // afterwards, from the running server.
    MatchmakingClientTest() {
        m_server.server().Get(kPath, [this](const httplib::Request& request, httplib::Response& response) {
            {
                // Requests can overlap on several server threads, so the append is locked. The
                // lock ends with this block, so a hanging request does not hold up the others.
                const std::lock_guard lock(m_queriesMutex);
                m_queries.push_back(request.target);
            }
            if (request.get_param_value("name") == "hang") {
                // Tells the test that the request has arrived, then keeps the reply back until the
                // test or the destructor sets the release flag.
                m_hanging = true;
                while (!m_release) std::this_thread::sleep_for(2ms);
            }
            if (request.get_param_value("name") == "down") {
                response.status = 503;
                return;
            }
            response.set_content(m_reply, "text/plain");
        });
        m_server.Start();
        client = world.CreateGameObject("Matchmaking")->AddComponent<GameliftMatchmakingClient>();
        client->SetJoinOrCreateMatchQueueUrl(m_server.Url(kPath));
        client->SetCaFile(m_server.certificate().pemPath());
    }
    ~MatchmakingClientTest() override {
        // The release must come before Stop: a handler still waiting in the "hang" branch would
        // otherwise loop forever.
        m_release = true;
        m_server.Stop();
    }

    static QueueMatchJoinRequest Join() {
        QueueMatchJoinRequest join;
        join.maxPossibleResults = 15;
        join.queueId = "USE1-ZK2";
        // Supplies the region and build_name values of the query.
        join.SetDefaultQueueFilter("us-east-1", "zk2test");
        join.sorting = MatchFindSorting{.playerCount = MatchFindSorting::SortingType::Descendent};
        return join;
    }
    static QueueMatchCreateRequest Create(const std::string& name = "103") {
        QueueMatchCreateRequest create;
        create.SetupMatchInfo("god", name, 3).region = "us-east-1";
        // A marker value: the query expected further down carries the join's queue name, so this
        // one showing up there would be an error.
        create.queueId = "not sent";
        return create;
    }
    // Sends the request and steps frames until its callback has run.
    std::vector<MatchJoinResult> Ask(const MatchCreationRequest& create) {
        // Stays empty if polling gives up, so callers check the size before they use the first
        // element.
        std::vector<MatchJoinResult> results;
        client->JoinOrCreateMatchQueue(Join(), create, [&results](const MatchJoinResult& r) { results.push_back(r); });
        test::PollUntil([&] { return !results.empty(); }, [this] { world.Step(); });
        return results;
    }

    engine::World world;
    GameliftMatchmakingClient* client = nullptr;
    // Handlers read this without a lock, so a test that wants another reply sets it before sending
    // its request.
    std::string m_reply = "result=true,player_session=[[ip_address=127.0.0.1,port=7779,session_id=psess-7]]";
    // Written by the server's threads; read once the replies are in.
    std::mutex m_queriesMutex;
    std::vector<std::string> m_queries;
    std::atomic<bool> m_hanging{false};
    std::atomic<bool> m_release{false};
    // Declared last and so destroyed first, while the mutex, the query list and the flags used by
    // its handlers still exist.
    test::LocalHttpsServer m_server;
};

TEST_F(MatchmakingClientTest, AsksTheQueueOverHttpsAndHandsTheParsedPlaceToTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<MatchJoinResult> results;
    std::thread::id calledOn;
    client->JoinOrCreateMatchQueue(Join(), Create(), [&](const MatchJoinResult& result) {
        calledOn = std::this_thread::get_id();
        results.push_back(result);
    });
    // Nothing may be delivered inside the call itself; the callback needs a later world step.
    EXPECT_TRUE(results.empty()) << "the reply comes in a later frame";
    ASSERT_TRUE(test::PollUntil([&] { return !results.empty(); }, [this] { world.Step(); }));
    // The HTTP work may run elsewhere, but the callback must run on the thread that steps the
    // world.
    EXPECT_EQ(calledOn, mainThread);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success);
    EXPECT_EQ(results[0].ipAddress, "127.0.0.1");
    EXPECT_EQ(results[0].port, 7779);
    EXPECT_EQ(results[0].PlayerSessionId, "psess-7");
    ASSERT_EQ(m_queries.size(), 1u);
    // The join's keys come first, then those the creation adds: creator, capacity and name. Region
    // is set by both requests yet appears once, at its first place.
    EXPECT_EQ(m_queries[0], std::string(kPath) +
                                "?region=us-east-1&max_results=15&sort_by_player_count=desc&queue_name=USE1-ZK2"
                                "&build_name=zk2test&creator=god&capacity=3&name=103");
}

TEST_F(MatchmakingClientTest, AValueWithASpaceArrivesWhole) {
    Ask(Create("two words"));
    ASSERT_EQ(m_queries.size(), 1u);
    // The raw request target is recorded, so the space is still seen in its escaped form.
    EXPECT_NE(m_queries[0].find("&name=two%20words"), std::string::npos) << m_queries[0];
}

TEST_F(MatchmakingClientTest, ARefusalCarriesTheServicesError) {
    m_reply = "result=false,error=NoFleet";
    const std::vector<MatchJoinResult> results = Ask(Create());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].success);
    EXPECT_EQ(results[0].error, "NoFleet");
    // A refusal brings no session, so the port keeps its "none" value of -1 instead of 0.
    EXPECT_EQ(results[0].port, -1);
}

TEST_F(MatchmakingClientTest, TransportFailuresCarryTheHttpClientsText) {
    struct Case {
        std::string url;
        std::string caFile;
        std::string name;
        const char* why;
    };
    const std::string url = m_server.Url(kPath);
    const std::string ca = m_server.certificate().pemPath();
    // Three different failures: the server answers with an error status, the certificate is not
    // accepted because no CA file is set, and nothing answers at the address.
    const Case cases[] = {
        {url, ca, "down", "an HTTP error status"},
        {url, "", "103", "a certificate the system bundle does not trust"},
        {"https://127.0.0.1:1/q", ca, "103", "no server"},
    };
    for (const Case& c : cases) {
        client->SetJoinOrCreateMatchQueueUrl(c.url);
        client->SetCaFile(c.caFile);
        const std::vector<MatchJoinResult> results = Ask(Create(c.name));
        ASSERT_EQ(results.size(), 1u) << c.why;
        EXPECT_FALSE(results[0].success) << c.why;
        EXPECT_FALSE(results[0].error.empty()) << c.why;
        // "UnknownError" is the text for an address that cannot be built; a request that was
        // actually tried must say more than that.
        EXPECT_NE(results[0].error, "UnknownError") << c.why;
        EXPECT_EQ(results[0].port, -1) << c.why;
    }
}

TEST_F(MatchmakingClientTest, AnAddressThatCannotBeBuiltAnswersAtOnce) {
    for (const char* url : {"", "not a uri", "/ZK2/relative.aspx"}) {
        client->SetJoinOrCreateMatchQueueUrl(url);
        std::vector<MatchJoinResult> results;
        client->JoinOrCreateMatchQueue(Join(), Create(), [&results](const MatchJoinResult& r) { results.push_back(r); });
        // No frame is stepped here, so the callback must have run before the call returned. This
        // is the one path in these tests that answers synchronously.
        ASSERT_EQ(results.size(), 1u) << url;
        EXPECT_EQ(results[0].error, "UnknownError") << url;
        EXPECT_FALSE(results[0].success) << url;
    }
    EXPECT_TRUE(m_queries.empty());
}

TEST_F(MatchmakingClientTest, RequestsOverlapWithoutSharingState) {
    std::vector<std::string> names;
    m_reply = "result=true,player_session=[[ip_address=a,port=1]]";
    client->JoinOrCreateMatchQueue(Join(), Create("first"), [&](const MatchJoinResult& r) { names.push_back(r.ipAddress); });
    client->JoinOrCreateMatchQueue(Join(), Create("second"), [&](const MatchJoinResult& r) { names.push_back(r.ipAddress); });
    // Both requests are in flight together and may finish in either order. The replies carry the
    // same address, so the comparison does not depend on which is first.
    ASSERT_TRUE(test::PollUntil([&] { return names.size() == 2; }, [this] { world.Step(); }));
    EXPECT_EQ(names, (std::vector<std::string>{"a", "a"}));
    EXPECT_EQ(m_queries.size(), 2u);
}

TEST_F(MatchmakingClientTest, AClientDestroyedMidRequestNeverCallsBack) {
    bool called = false;
    client->JoinOrCreateMatchQueue(Join(), Create("hang"), [&called](const MatchJoinResult&) { called = true; });
    // Waits until the server holds the request, so that the client is destroyed with a request
    // truly in flight.
    ASSERT_TRUE(test::PollUntil([this] { return m_hanging.load(); }, [this] { world.Step(); }));
    world.DestroyImmediate(&client->gameObject());
    // Only now may the reply go out. The frames after it give a late result the chance to be
    // delivered, which would set the flag.
    m_release = true;
    for (int frame = 0; frame < 5; ++frame) world.Step();
    EXPECT_FALSE(called);
}

}  // namespace

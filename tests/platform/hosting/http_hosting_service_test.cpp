/*
 * Runs the HTTP hosting client against a local server that records requests and gives scripted
 * answers. Direct calls each send one request and return its outcome. Events take a longer way:
 * Poll starts a fetch in the background once enough time has been polled, and a later Poll hands
 * the reply to the callbacks. Server handlers and test code run on different threads, so the
 * recorded requests and the scripted events are shared under one mutex.
 */
#include "platform/hosting/http_hosting_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/local_http_server.h"
#include "support/poll_until.h"

namespace {

using Json = nlohmann::json;

// A hosting port that records each request's path, token and body and answers as told.
class HttpHostingServiceTest : public ::testing::Test {
protected:
    struct Request {
        std::string path;
        std::string token;
        Json body;
    };

    void SetUp() override {
        for (const std::string_view path :
             {platform::HttpHostingService::kInitPath, platform::HttpHostingService::kReadyPath,
              platform::HttpHostingService::kActivatePath, platform::HttpHostingService::kAcceptPath,
              platform::HttpHostingService::kPolicyPath, platform::HttpHostingService::kEndingPath,
              platform::HttpHostingService::kEventsPath}) {
            // The path is captured by value because the loop variable is gone by the time a
            // request arrives.
            http.server().Post(std::string(path), [this, path](const httplib::Request& request, httplib::Response& response) {
                const std::lock_guard lock(mutex);
                // Parsing with exceptions turned off turns a malformed body into a discarded
                // value, so the handler does not throw.
                requests.push_back({std::string(path), request.get_header_value("X-Process-Token"),
                                    Json::parse(request.body, nullptr, false)});
                if (path == platform::HttpHostingService::kEventsPath) {
                    response.set_content(events, "application/json");
                    // Each scripted reply is served once. Later fetches get an empty object, so an
                    // event is not delivered again unless a test sets it again.
                    events = "{}";
                } else if (path == platform::HttpHostingService::kAcceptPath && refuse) {
                    response.status = 400;
                    response.set_content(R"({"error": "Player session already used"})", "application/json");
                } else {
                    response.set_content("{}", "application/json");
                }
            });
        }
        http.Start();
        // The client comes last because it needs the port of the running server.
        owned = std::make_unique<platform::HttpHostingService>("127.0.0.1", http.port(), "token-1");
    }
    // Returns a copy, so tests can go through it without holding the lock while the server keeps
    // recording.
    std::vector<Request> Requests() {
        const std::lock_guard lock(mutex);
        return requests;
    }
    void SetEvents(std::string text) {
        const std::lock_guard lock(mutex);
        events = std::move(text);
    }
    std::size_t EventFetches() {
        std::size_t count = 0;
        // Requests() takes the mutex itself, so this method must not hold it already. Each
        // comparison adds 0 or 1 to the count.
        for (const Request& request : Requests()) count += request.path == platform::HttpHostingService::kEventsPath;
        return count;
    }

    test::LocalHttpServer http;
    std::mutex mutex;
    std::vector<Request> requests;
    std::string events = "{}";
    // Tests set this without taking the mutex while the server's thread reads it, hence the
    // atomic.
    std::atomic<bool> refuse{false};
    // Declared last and so destroyed first, while the server it talks to still exists.
    std::unique_ptr<platform::HttpHostingService> owned;
    platform::HttpHostingService& service() { return *owned; }
};

TEST_F(HttpHostingServiceTest, RequestsCarryTheTokenAndTheirValues) {
    EXPECT_TRUE(service().InitSdk().success);
    EXPECT_TRUE(service().ProcessReady(7781, {}).success);
    EXPECT_TRUE(service().AcceptPlayerSession("psess-1").success);
    EXPECT_TRUE(service().UpdatePlayerSessionCreationPolicy(platform::PlayerSessionCreationPolicy::DENY_ALL).success);
    EXPECT_TRUE(service().ProcessEnding().success);
    const std::vector<Request> sent = Requests();
    // One request for each call, in call order, so the indexes below match the calls above.
    ASSERT_EQ(sent.size(), 5u);
    for (const Request& request : sent) EXPECT_EQ(request.token, "token-1") << request.path;
    EXPECT_EQ(sent[1].body, (Json{{"port", 7781}}));
    EXPECT_EQ(sent[2].body, (Json{{"playerSessionId", "psess-1"}}));
    EXPECT_EQ(sent[3].body, (Json{{"policy", "DENY_ALL"}}));
}

TEST_F(HttpHostingServiceTest, ARefusalGivesTheServicesErrorTextAndNoServiceGivesTheClientsError) {
    refuse = true;
    const platform::HostingOutcome refused = service().AcceptPlayerSession("psess-1");
    EXPECT_FALSE(refused.success);
    // The text comes from the "error" field of the 400 reply.
    EXPECT_EQ(refused.error, "Player session already used");
    http.Stop();
    const platform::HostingOutcome unreachable = service().InitSdk();
    EXPECT_FALSE(unreachable.success);
    // With the server stopped the client makes up its own message, so only its presence is
    // checked.
    EXPECT_FALSE(unreachable.error.empty());
}

TEST_F(HttpHostingServiceTest, PollFetchesInTheBackgroundAndDeliversTheCallsOnALaterPoll) {
    std::vector<std::string> sessions;
    int healthChecks = 0;
    int terminations = 0;
    platform::HostingCallbacks callbacks{
        .onStartGameSession = [&](const platform::GameSession& session) { sessions.push_back(session.gameSessionId); },
        .onHealthCheck = [&] { return ++healthChecks > 0; },
        .onProcessTerminate = [&] { ++terminations; }};
    ASSERT_TRUE(service().ProcessReady(7781, std::move(callbacks)).success);
    SetEvents(R"({"gameSession": {"gameSessionId": "gsess-9", "fleetId": "f", "maximumPlayerSessionCount": 3},
                  "healthCheck": true})");
    // The interval lies above 0.1 and is reached by 0.3: this poll starts nothing, the next one
    // starts the fetch.
    service().Poll(0.1);
    EXPECT_EQ(EventFetches(), 0u) << "not before the interval";
    service().Poll(0.2);
    EXPECT_TRUE(sessions.empty()) << "a fetch is only started by this poll";
    // Polling with 0.0 adds no time, so the session that arrives must come from the fetch already
    // started.
    ASSERT_TRUE(test::PollUntil([&] { return !sessions.empty(); }, [&] { service().Poll(0.0); }));
    EXPECT_EQ(sessions, std::vector<std::string>{"gsess-9"});
    EXPECT_EQ(healthChecks, 1);
    // The health answer goes out with the next fetch.
    SetEvents(R"({"terminate": true, "gameSession": 5})");
    // Each poll of 0.3 is long enough for a new fetch to fall due, which carries the health answer
    // out and brings the termination in.
    ASSERT_TRUE(test::PollUntil([&] { return terminations == 1; }, [&] { service().Poll(0.3); }));
    bool answered = false;
    // The key is tested first because reading a missing key from a const JSON object is not
    // allowed.
    for (const Request& request : Requests()) answered |= request.body.contains("health") && request.body["health"] == true;
    EXPECT_TRUE(answered);
    EXPECT_EQ(sessions.size(), 1u) << "a game session that is not an object is ignored";
}

TEST_F(HttpHostingServiceTest, ABadEventsReplyIsLoggedAndIgnored) {
    int terminations = 0;
    platform::HostingCallbacks callbacks{.onStartGameSession = {}, .onHealthCheck = {},
                                         .onProcessTerminate = [&] { ++terminations; }};
    ASSERT_TRUE(service().ProcessReady(7781, std::move(callbacks)).success);
    SetEvents("not json");
    // The bad reply is served to the first fetch, so a second one shows that polling goes on after
    // it.
    ASSERT_TRUE(test::PollUntil([&] { return EventFetches() >= 2; }, [&] { service().Poll(0.3); }));
    SetEvents(R"({"terminate": "yes"})");
    const std::size_t before = EventFetches();
    // Two more fetches make sure the reply has been served. Its "terminate" is a text and not the
    // boolean true, so the callback must not run.
    ASSERT_TRUE(test::PollUntil([&] { return EventFetches() >= before + 2; }, [&] { service().Poll(0.3); }));
    EXPECT_EQ(terminations, 0);
}

}  // namespace

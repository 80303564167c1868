/*
 * Runs HttpGetRequest against servers on the local machine and checks the one Result that Take
 * hands over, for replies, failures, timeouts and certificate checks. The fixture registers its
 * routes and then starts the server; a test builds a request from a URL, and Take waits for the
 * end of it. Handlers run on the server's threads, so the /slow route and the fixture share an
 * atomic flag. The HTTPS test stands apart with a server of its own.
 */
#include "platform/http/http_get_request.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "support/local_http_server.h"
#include "support/local_https_server.h"

namespace {

using platform::HttpGetRequest;
using namespace std::chrono_literals;

class HttpGetRequestTest : public ::testing::Test {
protected:
    HttpGetRequestTest() {
        m_server.server().Get("/reply", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("setprop#speed#" + request.get_param_value("v"), "text/plain");
        });
        m_server.server().Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("not here", "text/plain");
        });
        m_server.server().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            while (!m_release) std::this_thread::sleep_for(5ms);
            response.set_content("late", "text/plain");
        });
        m_server.server().Get("/huge", [](const httplib::Request&, httplib::Response& response) {
            // One byte past the default cap, so the same route fails under that cap and passes
            // under one a single byte larger.
            response.set_content(std::string(HttpGetRequest::kMaxBodyBytes + 1, 'x'), "text/plain");
        });
        m_server.Start();
    }
    ~HttpGetRequestTest() override {
        // The flag must be set before Stop, because a /slow handler still in its loop ends only
        // when it sees it.
        m_release = true;
        m_server.Stop();
    }

    // Declared before m_server and so destroyed after it: the handlers read this flag for as long
    // as the server lives.
    std::atomic<bool> m_release{false};
    test::LocalHttpServer m_server;
};

TEST_F(HttpGetRequestTest, ReadsTheWholeBodyOnAWorkerAndSignalsItsEnd) {
    std::atomic<bool> ended{false};
    // The callback writes to a local, so `ended` is declared before the request and outlives it.
    HttpGetRequest request(m_server.Url("/reply?v=3"), 5000ms, [&ended] { ended = true; });
    const HttpGetRequest::Result result = request.Take();
    // Read straight after Take with no wait, so the end signal must have been given before Take
    // returns.
    EXPECT_TRUE(ended);
    EXPECT_TRUE(request.finished());
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(result.body, "setprop#speed#3");
    EXPECT_FALSE(request.Take().ok) << "the result is handed over once";
}

TEST_F(HttpGetRequestTest, FailuresGiveNoBody) {
    struct Case {
        std::string url;
        const char* why;
    };
    const Case cases[] = {
        {m_server.Url("/missing"), "an error status"},
        {m_server.Url("/huge"), "a body over the limit"},
        {"http://127.0.0.1:1/", "no server"},
        {"file:///etc/hostname", "a protocol other than http and https"},
        {"not a url", "a malformed address"},
    };
    for (const Case& c : cases) {
        HttpGetRequest request(c.url, 5000ms);
        const HttpGetRequest::Result result = request.Take();
        EXPECT_FALSE(result.ok) << c.why;
        // /missing does send a text with its 404, yet the result must not carry it: a caller that
        // reads only the body cannot mistake an error page for a reply.
        EXPECT_TRUE(result.body.empty()) << c.why;
        EXPECT_FALSE(result.error.empty()) << c.why;
    }
}

TEST_F(HttpGetRequestTest, AReplyCapOfItsOwnReplacesTheDefault) {
    const std::size_t over = HttpGetRequest::kMaxBodyBytes + 1;
    // The cap is inclusive: /huge sends exactly `over` bytes and is accepted whole.
    HttpGetRequest larger(m_server.Url("/huge"), 5000ms, {}, over);
    const HttpGetRequest::Result taken = larger.Take();
    EXPECT_TRUE(taken.ok) << taken.error;
    EXPECT_EQ(taken.body.size(), over);
    // The reply "setprop#speed#12345" has 19 bytes, well over the cap of 4, so the request fails
    // instead of giving a shortened body.
    HttpGetRequest smaller(m_server.Url("/reply?v=12345"), 5000ms, {}, 4);
    EXPECT_FALSE(smaller.Take().ok);
}

TEST_F(HttpGetRequestTest, TimesOut) {
    HttpGetRequest request(m_server.Url("/slow"), 100ms);
    const HttpGetRequest::Result result = request.Take();
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.body.empty());
}

TEST_F(HttpGetRequestTest, DestroyingARunningRequestAbortsIt) {
    const auto started = std::chrono::steady_clock::now();
    {
        HttpGetRequest request(m_server.Url("/slow"), 60000ms);
        // Gives the worker time to start the transfer, so the destructor meets a running request.
        // /slow cannot answer before the fixture's destructor releases it, which keeps finished()
        // false.
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(request.finished());
    }
    // The limit lies far below the request's 60 s timeout, so a destructor that merely waited for
    // the timeout would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
}

// The server's certificate is checked against the CA file given, or the system's bundle, which
// does not hold the test certificate.
TEST(HttpGetRequestHttps, TrustsOnlyTheCaFileItIsGiven) {
    test::LocalHttpsServer server;
    server.server().Get("/secure", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("secret", "text/plain");
    });
    server.Start();
    // A well-formed certificate file that has nothing to do with the server, so that row fails on
    // trust and not on reading the file.
    const test::TestCertificate other;
    struct Case {
        std::string url;
        std::string caFile;
        bool ok;
        const char* why;
    };
    // An empty caFile selects the system bundle. The rows share one running server, so only the
    // trust and the host name vary; the localhost row pairs the right CA file with a wrong name,
    // which shows that a trusted CA alone is not enough.
    const Case cases[] = {
        {server.Url("/secure"), server.certificate().pemPath(), true, "the server's own CA"},
        {server.Url("/secure"), "", false, "the system bundle"},
        {server.Url("/secure"), other.pemPath(), false, "another CA"},
        {"https://localhost:" + std::to_string(server.port()) + "/secure", server.certificate().pemPath(), false,
         "a host name the certificate does not name"},
        {server.Url("/secure"), "/nonexistent/ca.pem", false, "a missing CA file"},
    };
    for (const Case& c : cases) {
        HttpGetRequest request(c.url, 5000ms, {}, HttpGetRequest::kMaxBodyBytes, c.caFile);
        const HttpGetRequest::Result result = request.Take();
        EXPECT_EQ(result.ok, c.ok) << c.why << ": " << result.error;
        // On a refused connection the body must be empty as well, not just flagged as failed.
        EXPECT_EQ(result.body, c.ok ? "secret" : "") << c.why;
    }
}

}  // namespace

/*
 * Tests a blocking HTTP POST at two levels: ParsePlainHttpReply turns the raw text of an answer
 * into a status and a body, and PlainHttpPost sends a request to a local server and returns the
 * same PlainHttpReply. A failure at either level is status -1 with a reason in `error`, while an
 * HTTP error status such as 400 is an ordinary reply. The server's handlers run on other threads,
 * so what they record is shared under a mutex.
 */
#include "platform/http/plain_http_post.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>

#include "support/local_http_server.h"
#include "support/refused_port.h"

namespace {

using platform::ParsePlainHttpReply;
using platform::PlainHttpPost;
using platform::PlainHttpPostRequest;
using platform::PlainHttpReply;
using namespace std::chrono_literals;

// For a row with `failed` set, status and body are not looked at; the test only wants -1 and some
// reason.
struct ParseCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string answer;
    int status;
    std::string body;
    bool failed;
};

class ParsePlainHttpReplyTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParsePlainHttpReplyTest, ReadsTheStatusAndTheBodyOrSaysWhyNot) {
    const ParseCase& c = GetParam();
    const PlainHttpReply reply = ParsePlainHttpReply(c.answer);
    if (c.failed) {
        EXPECT_EQ(reply.status, -1);
        EXPECT_FALSE(reply.error.empty());
        return;
    }
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.status, c.status);
    EXPECT_EQ(reply.body, c.body);
}

// Without a length the body runs to the end of the data. The lower-case content-length row shows
// that header names match in either case. Chunk sizes are hexadecimal and text after a semicolon
// is ignored: 4 takes "Wiki", 6 takes "pedia " and 0 ends the body. A body shorter than promised,
// such as 5 bytes of 10, is a failure and not a partial reply.
INSTANTIATE_TEST_SUITE_P(
    Answers, ParsePlainHttpReplyTest,
    ::testing::Values(
        ParseCase{"ContentLength", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", 200, "hello", false},
        // Bytes past the stated length are not the body's.
        ParseCase{"ContentLengthShorterThanData", "HTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\nhello", 200, "he", false},
        ParseCase{"ClosedByThePeer", "HTTP/1.0 400 Bad Request\r\nServer: x\r\n\r\n{\"error\":\"no\"}", 400,
                  "{\"error\":\"no\"}", false},
        ParseCase{"Chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nWiki\r\n6;x=1\r\npedia \r\n0\r\n\r\n",
                  200, "Wikipedia ", false},
        ParseCase{"EmptyBody", "HTTP/1.1 204 No Content\r\n\r\n", 204, "", false},
        ParseCase{"NoHeaderEnd", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n", 0, "", true},
        ParseCase{"NotHttp", "SSH-2.0-OpenSSH\r\n\r\n", 0, "", true},
        ParseCase{"StatusNotANumber", "HTTP/1.1 2x0 OK\r\n\r\n", 0, "", true},
        ParseCase{"CutShortBody", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhello", 0, "", true},
        ParseCase{"NegativeLength", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\nhello", 0, "", true},
        ParseCase{"ChunkCutShort", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nWiki\r\n", 0, "", true},
        ParseCase{"ChunkSizeNotHex", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nWiki\r\n0\r\n\r\n", 0,
                  "", true}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

// A local endpoint that records what it was sent and answers as told.
class PlainHttpPostTest : public ::testing::Test {
protected:
    PlainHttpPostTest() {
        m_server.server().Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(m_mutex);
            ++m_requests;
            m_token = request.get_header_value("X-Process-Token");
            m_type = request.get_header_value("Content-Type");
            // The body picks the outcome, so one route serves both the accepted and the refused
            // request.
            response.status = request.body == "refuse" ? 400 : 200;
            response.set_content("got " + request.body, "application/json");
        });
        m_server.server().Post("/huge", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(4096, 'x'), "text/plain");
        });
        m_server.server().Post("/silent", [this](const httplib::Request&, httplib::Response& response) {
            while (!m_release) std::this_thread::sleep_for(5ms);
            response.set_content("late", "text/plain");
        });
        m_server.Start();
    }
    ~PlainHttpPostTest() override {
        // Must come before Stop: a /silent handler leaves its loop only through this flag.
        m_release = true;
        m_server.Stop();
    }
    // Sets no Content-Type; the type the tests see at the server is added by PlainHttpPost. The
    // port is known here because the constructor has already started the server.
    PlainHttpPostRequest Request(const std::string& path, std::string body) const {
        return {.host = "127.0.0.1",
                .port = m_server.port(),
                .path = path,
                .headers = {{"X-Process-Token", "token-7"}},
                .body = std::move(body)};
    }
    // Takes m_mutex itself, so a caller that already holds it would lock the same non-recursive
    // mutex twice.
    int requests() {
        const std::lock_guard lock(m_mutex);
        return m_requests;
    }

    std::atomic<bool> m_release{false};
    // Guards m_requests, m_token and m_type, which the /echo handler writes on a server thread.
    std::mutex m_mutex;
    int m_requests = 0;
    std::string m_token;
    std::string m_type;
    test::LocalHttpServer m_server;
};

TEST_F(PlainHttpPostTest, SendsTheBodyAndHeadersAndReadsTheAnswer) {
    const PlainHttpReply reply = PlainHttpPost(Request("/echo", R"({"port":7778})"));
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.status, 200);
    EXPECT_EQ(reply.body, R"(got {"port":7778})");
    // Locked only after the post has returned; held during the call, it would block the /echo
    // handler and the answer would not come.
    const std::lock_guard lock(m_mutex);
    EXPECT_EQ(m_token, "token-7");
    EXPECT_EQ(m_type, "application/json");
}

TEST_F(PlainHttpPostTest, AnErrorStatusKeepsItsBody) {
    const PlainHttpReply reply = PlainHttpPost(Request("/echo", "refuse"));
    EXPECT_EQ(reply.status, 400);
    EXPECT_EQ(reply.body, "got refuse");
}

// The three requests are a line break in a header value, a line break in the path, and a path
// without its leading slash.
TEST_F(PlainHttpPostTest, AHeaderOrPathWithALineBreakIsRefusedBeforeAnythingIsSent) {
    PlainHttpPostRequest injected = Request("/echo", "{}");
    injected.headers = {{"X-Process-Token", "token\r\nX-Admin: 1"}};
    PlainHttpPostRequest badPath = Request("/echo HTTP/1.1\r\nX: y", "{}");
    PlainHttpPostRequest relative = Request("echo", "{}");
    for (const PlainHttpPostRequest& request : {injected, badPath, relative}) {
        const PlainHttpReply reply = PlainHttpPost(request);
        EXPECT_EQ(reply.status, -1) << request.path;
        EXPECT_FALSE(reply.error.empty());
    }
    // The /echo handler counts what reaches it, so 0 shows that the requests were turned down
    // before sending.
    EXPECT_EQ(requests(), 0);
}

TEST_F(PlainHttpPostTest, AnAnswerOverTheCapFails) {
    PlainHttpPostRequest request = Request("/huge", "{}");
    // /huge answers with 4096 bytes, four times this cap. The error text names the cap, so a
    // caller can tell this failure from a broken answer.
    request.maxReplyBytes = 1024;
    const PlainHttpReply reply = PlainHttpPost(request);
    EXPECT_EQ(reply.status, -1);
    EXPECT_NE(reply.error.find("longer than 1024"), std::string::npos) << reply.error;
}

TEST_F(PlainHttpPostTest, APeerThatNeverAnswersTimesOut) {
    PlainHttpPostRequest request = Request("/silent", "{}");
    // Short, because the test lasts as long as this timeout: /silent is released only by the
    // fixture's destructor.
    request.timeout = 100ms;
    const PlainHttpReply reply = PlainHttpPost(request);
    EXPECT_EQ(reply.status, -1);
    EXPECT_EQ(reply.error, "Read timed out");
}

TEST(PlainHttpPostFailures, NoServiceAtThePortFailsWithTheReason) {
    const test::RefusedPort refused;
    ASSERT_NE(refused.port(), 0);
    const PlainHttpReply noService = PlainHttpPost({.host = "127.0.0.1", .port = refused.port(), .path = "/x"});
    EXPECT_EQ(noService.status, -1);
    // A refused connection has its own text, distinct from the read timeout of a peer that accepts
    // and stays silent.
    EXPECT_EQ(noService.error, "Could not establish connection");
}

}  // namespace

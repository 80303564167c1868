#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// One HTTP/1.1 POST over a plain TCP connection (no TLS), for a service on this host or its
// network such as a fleet's hosting endpoint. Blocks until the whole answer or the time-out,
// which bounds the connection, the sending and the reading together.
struct PlainHttpReply {
    // The answer's status, or -1 when no answer came (then `error` says why).
    int status = -1;
    std::string body{};
    std::string error{};
};

struct PlainHttpPostRequest {
    std::string host;
    int port = 0;
    std::string path;
    // Extra header lines; a name or value holding a line break is refused (it would add lines).
    std::vector<std::pair<std::string, std::string>> headers{};
    std::string body{};
    std::string contentType = "application/json";
    std::chrono::milliseconds timeout{2000};
    // Answers longer than this fail, so a bad peer cannot fill the memory.
    std::size_t maxReplyBytes = 1 << 20;
};

PlainHttpReply PlainHttpPost(const PlainHttpPostRequest& request);

// The status and body of a whole HTTP/1.x answer (Content-Length, chunked or closed by the
// peer); exposed for its tests.
PlainHttpReply ParsePlainHttpReply(std::string_view answer);

}  // namespace platform

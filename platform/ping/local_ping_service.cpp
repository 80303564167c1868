/*
 * Answers a ping by timing a route lookup to the configured target. Start does all the work before
 * it returns, so the object it hands out is finished from the beginning and merely holds the
 * result.
 */
#include "platform/ping/local_ping_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace platform {

namespace {

class FinishedPing final : public IPing {
public:
    explicit FinishedPing(const int milliseconds) : m_time(milliseconds) {}
    bool isDone() const override { return true; }
    int time() const override { return m_time; }

private:
    int m_time;
};

// Milliseconds to find a route to `target`, or -1 when there is none.
int RouteTime(const std::string& target) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(7);
    // Accepts dotted IPv4 text only and resolves no names, so "localhost" gives -1.
    if (::inet_pton(AF_INET, target.c_str(), &address.sin_addr) != 1) return -1;
    const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (socket < 0) return -1;
    const auto started = std::chrono::steady_clock::now();
    const bool routed = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    const auto took = std::chrono::steady_clock::now() - started;
    ::close(socket);
    if (!routed) return -1;
    // Whole milliseconds, rounded down: a lookup of 0.4 ms gives 0, which is a success, as failure
    // is -1.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
}

}  // namespace

std::unique_ptr<IPing> LocalPingService::Start(std::string_view /*address*/) {
    return std::make_unique<FinishedPing>(RouteTime(m_target));
}

}  // namespace platform

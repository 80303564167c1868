#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "hosting_fleet.h"

namespace httplib {
class Server;
class SSLServer;
}  // namespace httplib

// The matchmaker's two listening sockets on loopback: the HTTPS matchmaking endpoint that the
// game's lobby calls, and the plain HTTP hosting port that the race servers it starts talk to.
class MatchmakerService {
public:
    static constexpr const char* kJoinPath = "/ZK2/gamelift/JoinOrCreateMatchOnQueue.aspx";

    struct Options {
        std::string address = "127.0.0.1";
        // 0: any free port.
        int port = 0;
        int hostingPort = 0;
        std::string certificatePath;
        std::string privateKeyPath;
        std::chrono::milliseconds joinWait{20000};
    };

    explicit MatchmakerService(Options options);
    ~MatchmakerService();

    // Binds both ports; false (with the reason in `error`) when the certificate cannot be
    // read or a port cannot be bound.
    bool Bind(std::string& error);
    int port() const { return m_port; }
    int hostingPort() const { return m_hostingPort; }
    // Serves both ports on threads of their own, answering with `fleet`.
    void Serve(HostingFleet& fleet);
    void Stop();

private:
    Options m_options;
    std::unique_ptr<httplib::SSLServer> m_endpoint;
    std::unique_ptr<httplib::Server> m_hosting;
    int m_port = -1;
    int m_hostingPort = -1;
    std::thread m_endpointThread;
    std::thread m_hostingThread;
};

// The endpoint's key=value reply: "result=true,player_session=[[...]]" or
// "result=false,error=...".
std::string JoinReplyText(const HostingFleet::Join& join);

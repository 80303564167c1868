#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "platform/hosting/hosting_service.h"
#include "platform/http/plain_http_post.h"

namespace platform {

// The hosting service of a local matchmaker, spoken over plain HTTP with JSON bodies. Every
// request carries the process token the matchmaker gave this process, so it answers only the
// processes it started. The requests a call needs an answer to block briefly; the service's
// own calls (the game session, health checks, termination) are fetched by Poll in the
// background and delivered by a later Poll on the caller's thread.
class HttpHostingService final : public IHostingService {
public:
    // Paths of the matchmaker's hosting port.
    static constexpr std::string_view kInitPath = "/hosting/init";
    static constexpr std::string_view kReadyPath = "/hosting/ready";
    static constexpr std::string_view kActivatePath = "/hosting/activate";
    static constexpr std::string_view kAcceptPath = "/hosting/accept";
    static constexpr std::string_view kPolicyPath = "/hosting/policy";
    static constexpr std::string_view kEndingPath = "/hosting/ending";
    static constexpr std::string_view kEventsPath = "/hosting/events";
    static constexpr std::string_view kTokenHeader = "X-Process-Token";
    // Seconds between two fetches of the service's calls.
    static constexpr double kPollIntervalSeconds = 0.25;

    HttpHostingService(std::string host, int port, std::string processToken);
    // Waits for a fetch still on its way.
    ~HttpHostingService() override;

    HostingOutcome InitSdk() override;
    HostingOutcome ProcessReady(int port, HostingCallbacks callbacks) override;
    HostingOutcome ActivateGameSession() override;
    HostingOutcome AcceptPlayerSession(std::string_view playerSessionId) override;
    HostingOutcome UpdatePlayerSessionCreationPolicy(PlayerSessionCreationPolicy policy) override;
    HostingOutcome ProcessEnding() override;
    void Poll(double elapsedSeconds) override;

private:
    using Reply = PlainHttpReply;

    // One POST of a JSON body; blocks until the answer or the time-out.
    static Reply Post(const std::string& host, int port, const std::string& token, std::string_view path,
                      const std::string& body);
    HostingOutcome Call(std::string_view path, const std::string& body) const;
    void Deliver(const Reply& reply);

    std::string m_host;
    int m_port;
    std::string m_token;
    HostingCallbacks m_callbacks;
    std::future<Reply> m_fetch;
    double m_sinceFetch = 0.0;
    // The answer to the last health check, sent with the next fetch.
    std::optional<bool> m_health;
};

}  // namespace platform

#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosting/hosting_service.h"

namespace platform {

// An in-memory hosting service for tests: it records every request, accepts the player
// sessions it was told about, and delivers the game session, health checks and termination
// that a test asks for on the next Poll, as the real service would.
class FakeHostingService final : public IHostingService {
public:
    // Settings.
    bool initSucceeds = true;
    bool acceptEveryPlayerSession = false;
    std::set<std::string, std::less<>> acceptedPlayerSessions;
    std::string refusalText = "Player session not found";
    double healthCheckIntervalSeconds = 60.0;

    // What the process did.
    bool initialized = false;
    std::optional<int> readyPort;
    int activations = 0;
    std::vector<std::string> acceptRequests;
    std::vector<PlayerSessionCreationPolicy> policies;
    bool ended = false;
    std::vector<bool> healthReports;

    // Scheduled for the next Poll.
    void StartGameSession(GameSession session) { m_pendingSession = std::move(session); }
    void RequestTermination() { m_terminationPending = true; }

    HostingOutcome InitSdk() override;
    HostingOutcome ProcessReady(int port, HostingCallbacks callbacks) override;
    HostingOutcome ActivateGameSession() override;
    HostingOutcome AcceptPlayerSession(std::string_view playerSessionId) override;
    HostingOutcome UpdatePlayerSessionCreationPolicy(PlayerSessionCreationPolicy policy) override;
    HostingOutcome ProcessEnding() override;
    void Poll(double elapsedSeconds) override;

private:
    HostingCallbacks m_callbacks;
    std::optional<GameSession> m_pendingSession;
    bool m_terminationPending = false;
    double m_sinceHealthCheck = 0.0;
};

}  // namespace platform

#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Whether the hosting service lets new player sessions into the running game session.
enum class PlayerSessionCreationPolicy { ACCEPT_ALL, DENY_ALL };

std::string_view PlayerSessionCreationPolicyName(PlayerSessionCreationPolicy policy);

// The answer of one request: success, or the service's error text (which may be empty).
struct HostingOutcome {
    bool success = false;
    std::string error;

    static HostingOutcome Ok() { return {true, {}}; }
    static HostingOutcome Error(std::string_view text) { return {false, std::string(text)}; }
};

// A game session the service hands to a server process that reported itself ready.
struct GameSession {
    std::string gameSessionId;
    std::string fleetId;
    int maximumPlayerSessionCount = 0;
};

// What the service calls on the server process; always from Poll, on the caller's thread.
struct HostingCallbacks {
    std::function<void(const GameSession&)> onStartGameSession;
    // Healthy or not; asked periodically.
    std::function<bool()> onHealthCheck;
    std::function<void()> onProcessTerminate;
};

// The game-server hosting service as a dedicated race server sees it: start-up, readiness on a
// port, the game session, acceptance of player sessions, the player-session creation policy,
// health checks and the end of the process.
class IHostingService {
public:
    virtual ~IHostingService() = default;

    // Starts the connection to the service.
    virtual HostingOutcome InitSdk() = 0;
    // Tells the service the process can host a game session on `port`.
    virtual HostingOutcome ProcessReady(int port, HostingCallbacks callbacks) = 0;
    // Confirms that the game session handed over by onStartGameSession is being hosted.
    virtual HostingOutcome ActivateGameSession() = 0;
    // Whether the player session, reserved for a player by the matchmaking service, may join.
    virtual HostingOutcome AcceptPlayerSession(std::string_view playerSessionId) = 0;
    virtual HostingOutcome UpdatePlayerSessionCreationPolicy(PlayerSessionCreationPolicy policy) = 0;
    // Tells the service the process is ending.
    virtual HostingOutcome ProcessEnding() = 0;
    // Delivers due callbacks; `elapsedSeconds` is the real time since the previous call.
    virtual void Poll(double elapsedSeconds) = 0;
};

}  // namespace platform

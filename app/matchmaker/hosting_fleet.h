#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/hosting/hosting_service.h"
#include "process_launcher.h"

// The local stand-in of the game-server hosting service: it starts race servers, hands each the
// game session it was started for, issues one-time player-session ids, keeps each session's
// creation policy, checks health and ends servers that fail. Thread-safe: the matchmaking
// endpoint, the servers' hosting requests and the clock tick come from different threads.
class HostingFleet {
public:
    struct Settings {
        int capacity = 3;
        double healthIntervalSeconds = 10.0;
        int healthFailuresToTerminate = 3;
        // A server told to end that is still running this long after is killed.
        double terminateGraceSeconds = 5.0;
        std::string address = "127.0.0.1";
        std::string fleetId = "fleet-local";
        int firstServerPort = 7777;
        // Each server runs in a folder of its own below this one.
        std::filesystem::path workFolder;
        // The "server.cfg" written into each server's folder.
        std::string serverConfig = "{}";
    };

    // What the matchmaking endpoint answers.
    struct Join {
        bool success = false;
        std::string error;
        std::string ipAddress;
        int port = -1;
        std::string playerSessionId;
        std::string gameSessionId;
        std::string fleetId;
    };

    // A snapshot of one server, for the log and the tests.
    struct ServerView {
        std::string token;
        long processId = 0;
        std::string gameSessionId;
        int reportedPort = -1;
        bool sessionHanded = false;
        bool active = false;
        int reserved = 0;
        int healthFailures = 0;
        bool terminating = false;
    };

    using RandomText = std::function<std::string()>;

    HostingFleet(Settings settings, IProcessLauncher& launcher, RandomText randomText);

    // A player session in the open game session of `matchName` with the most players, else in
    // a new game session on a new server; waits at most `wait` for that session to be active.
    Join JoinOrCreate(std::string_view matchName, std::chrono::milliseconds wait);

    // The servers' hosting requests, each naming the server by its token.
    platform::HostingOutcome Init(std::string_view token);
    platform::HostingOutcome Ready(std::string_view token, int port);
    platform::HostingOutcome Activate(std::string_view token);
    // Accepts a player-session id once: only when it was issued for the server's game session
    // and has not been used.
    platform::HostingOutcome Accept(std::string_view token, std::string_view playerSessionId);
    platform::HostingOutcome Policy(std::string_view token, std::string_view policy);
    platform::HostingOutcome Ending(std::string_view token);
    // The calls due for the server: its game session once it is ready, a health check, the
    // order to end; `health` answers the previous health check. None for an unknown token.
    std::optional<nlohmann::json> Events(std::string_view token, std::optional<bool> health);

    // Moves the fleet's clock to `now` (seconds): health checks every interval from the hand
    // of the game session on, failures counted (a missing answer is one), ended servers
    // forgotten, failing servers told to end and then killed.
    void Tick(double now);

    std::vector<ServerView> Servers() const;

private:
    struct Server {
        std::string token;
        long processId = 0;
        int assignedPort = 0;
        int reportedPort = -1;
        std::string matchName;
        std::string gameSessionId;
        bool ready = false;
        bool sessionHanded = false;
        bool active = false;
        bool acceptAll = true;
        bool ending = false;
        std::set<std::string, std::less<>> issued;
        std::set<std::string, std::less<>> used;
        double lastHealthCheck = 0.0;
        bool healthPending = false;
        bool healthAsked = false;
        int healthFailures = 0;
        bool terminating = false;
        bool terminateSent = false;
        double terminateAt = 0.0;
    };

    Server* Find(std::string_view token);
    Server* Launch(std::string_view matchName);
    void CountHealth(Server& server, bool healthy);

    Settings m_settings;
    IProcessLauncher& m_launcher;
    RandomText m_randomText;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Server, std::less<>> m_servers;
    double m_now = 0.0;
    int m_launched = 0;
};

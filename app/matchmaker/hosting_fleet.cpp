/*
 * Pairs joining players with race servers it launches, and follows each server from process start
 * to exit in one token-keyed map guarded by one mutex. A join picks or launches a server, reserves
 * a player-session id and sleeps on a condition variable. Meanwhile the server's own requests mark
 * it ready, fetch the game session through the events poll and activate it, which wakes the join.
 * The periodic tick supplies the clock, drops exited processes and moves failing servers towards a
 * kill. Ready has to come before the poll that hands over the session, and that poll before
 * activation.
 */
#include "hosting_fleet.h"

#include <fstream>
#include <system_error>
#include <utility>

namespace {

using Outcome = platform::HostingOutcome;

constexpr std::string_view kUnknownProcess = "Unknown process";

HostingFleet::Join Failed(const std::string_view error) {
    HostingFleet::Join join;
    join.error = error;
    return join;
}

}  // namespace

HostingFleet::HostingFleet(Settings settings, IProcessLauncher& launcher, RandomText randomText)
    : m_settings(std::move(settings)), m_launcher(launcher), m_randomText(std::move(randomText)) {}

// The caller must hold m_mutex. The pointer stays valid while other servers are added, since a
// std::map does not move its elements, but not once Tick erases the entry.
HostingFleet::Server* HostingFleet::Find(const std::string_view token) {
    const auto found = m_servers.find(token);
    return found == m_servers.end() ? nullptr : &found->second;
}

// Runs with m_mutex held by JoinOrCreate, so a quick child's first request waits for the lock and
// finds its entry in the map. When a step fails, nothing is added and nullptr is returned.
HostingFleet::Server* HostingFleet::Launch(const std::string_view matchName) {
    std::set<int> taken;
    // A launched server may not have bound its port yet, so probing alone could hand out the same
    // port twice. With 7777 assigned to a silent server and 7778 reported by another, the search
    // skips both.
    for (const auto& [token, server] : m_servers) taken.insert(server.reportedPort > 0 ? server.reportedPort : server.assignedPort);
    const std::optional<int> port = FirstFreeUdpPort(m_settings.firstServerPort, taken);
    if (!port) return nullptr;
    // The counter rises even when a later step fails, so one run does not reuse a folder. A later
    // run with the same work folder starts at "server-1" again, overwriting its server.cfg and
    // appending to its log.
    const std::filesystem::path folder = m_settings.workFolder / ("server-" + std::to_string(++m_launched));
    std::error_code error;
    std::filesystem::create_directories(folder / "serverlogs", error);
    if (error) return nullptr;
    std::ofstream(folder / "server.cfg") << m_settings.serverConfig;
    // The server log takes lines only once the file exists.
    std::ofstream(folder / "serverlogs" / "log-", std::ios::app).flush();

    Server server;
    server.token = m_randomText();
    server.assignedPort = *port;
    server.matchName = matchName;
    server.gameSessionId = "gsess-" + m_randomText();
    const std::optional<long> processId = m_launcher.Launch({server.token, *port, folder});
    if (!processId) return nullptr;
    server.processId = *processId;
    const std::string token = server.token;
    return &m_servers.emplace(token, std::move(server)).first->second;
}

HostingFleet::Join HostingFleet::JoinOrCreate(const std::string_view matchName, const std::chrono::milliseconds wait) {
    std::unique_lock lock(m_mutex);
    Server* chosen = nullptr;
    for (auto& [token, server] : m_servers) {
        // An id takes a place from the moment it is issued, used or not: with a capacity of 3, two
        // joins still waiting for the server to start leave one place.
        const bool open = server.matchName == matchName && server.acceptAll && !server.ending && !server.terminating &&
                          static_cast<int>(server.issued.size()) < m_settings.capacity;
        // Fills the fullest open server first; on a tie the earlier one in token order stays
        // chosen.
        if (open && (!chosen || server.issued.size() > chosen->issued.size())) chosen = &server;
    }
    if (!chosen) chosen = Launch(matchName);
    if (!chosen) return Failed("Could not start a race server");
    // Copied because the wait below releases the lock, and Tick may erase the entry meanwhile and
    // leave `chosen` dangling.
    const std::string token = chosen->token;
    const std::string playerSessionId = "psess-" + m_randomText();
    chosen->issued.insert(playerSessionId);

    // The predicate also holds once the entry is gone, so a dead server ends the wait early. That
    // is why the server is looked up again and tested before `active`.
    const bool active = m_changed.wait_for(lock, wait, [this, &token] {
        const Server* const server = Find(token);
        return !server || server->active;
    });
    Server* const server = Find(token);
    if (!server) return Failed("The race server ended");
    if (!active) {
        // Gives the place back, since this player is never told the id. The server keeps running
        // and can still take a later join.
        server->issued.erase(playerSessionId);
        return Failed("The race server did not start in time");
    }
    Join join;
    join.success = true;
    join.ipAddress = m_settings.address;
    join.port = server->reportedPort;
    join.playerSessionId = playerSessionId;
    join.gameSessionId = server->gameSessionId;
    join.fleetId = m_settings.fleetId;
    return join;
}

Outcome HostingFleet::Init(const std::string_view token) {
    const std::lock_guard lock(m_mutex);
    return Find(token) ? Outcome::Ok() : Outcome::Error(kUnknownProcess);
}

Outcome HostingFleet::Ready(const std::string_view token, const int port) {
    const std::lock_guard lock(m_mutex);
    Server* const server = Find(token);
    if (!server) return Outcome::Error(kUnknownProcess);
    if (port <= 0 || port > 65535) return Outcome::Error("Invalid port");
    server->ready = true;
    server->reportedPort = port;
    return Outcome::Ok();
}

Outcome HostingFleet::Activate(const std::string_view token) {
    {
        const std::lock_guard lock(m_mutex);
        Server* const server = Find(token);
        if (!server) return Outcome::Error(kUnknownProcess);
        // Events sets sessionHanded, so a server cannot become active before it has polled for its
        // session.
        if (!server->sessionHanded) return Outcome::Error("No game session was handed to this process");
        server->active = true;
    }
    m_changed.notify_all();
    return Outcome::Ok();
}

Outcome HostingFleet::Accept(const std::string_view token, const std::string_view playerSessionId) {
    const std::lock_guard lock(m_mutex);
    Server* const server = Find(token);
    if (!server) return Outcome::Error(kUnknownProcess);
    if (!server->issued.contains(playerSessionId)) return Outcome::Error("Player session not found");
    if (server->used.contains(playerSessionId)) return Outcome::Error("Player session already used");
    server->used.insert(std::string(playerSessionId));
    return Outcome::Ok();
}

Outcome HostingFleet::Policy(const std::string_view token, const std::string_view policy) {
    const std::lock_guard lock(m_mutex);
    Server* const server = Find(token);
    if (!server) return Outcome::Error(kUnknownProcess);
    if (policy == platform::PlayerSessionCreationPolicyName(platform::PlayerSessionCreationPolicy::ACCEPT_ALL)) {
        server->acceptAll = true;
    } else if (policy == platform::PlayerSessionCreationPolicyName(platform::PlayerSessionCreationPolicy::DENY_ALL)) {
        // Closes the server to new joins only; ids already issued still pass Accept.
        server->acceptAll = false;
    } else {
        return Outcome::Error("Unknown policy");
    }
    return Outcome::Ok();
}

Outcome HostingFleet::Ending(const std::string_view token) {
    {
        const std::lock_guard lock(m_mutex);
        Server* const server = Find(token);
        if (!server) return Outcome::Error(kUnknownProcess);
        server->ending = true;
    }
    m_changed.notify_all();
    return Outcome::Ok();
}

// One good answer resets the count. With the defaults and a session handed over at 0 s, a silent
// server is asked at 10 s, fails at 20, 30 and 40 s, is marked terminating at 40 s and is killed
// from 45 s on. Later failures leave terminateAt alone, so the grace period is not extended.
void HostingFleet::CountHealth(Server& server, const bool healthy) {
    server.healthFailures = healthy ? 0 : server.healthFailures + 1;
    if (server.healthFailures >= m_settings.healthFailuresToTerminate && !server.terminating) {
        server.terminating = true;
        server.terminateAt = m_now;
    }
}

std::optional<nlohmann::json> HostingFleet::Events(const std::string_view token, const std::optional<bool> health) {
    const std::lock_guard lock(m_mutex);
    Server* const server = Find(token);
    if (!server) return std::nullopt;
    nlohmann::json events = nlohmann::json::object();
    // Handled before a new check is sent, so an answer is matched to a check from an earlier poll.
    // An answer to no outstanding check is ignored.
    if (health && server->healthAsked) {
        server->healthAsked = false;
        server->healthPending = false;
        CountHealth(*server, *health);
    }
    if (server->ready && !server->sessionHanded) {
        server->sessionHanded = true;
        // Starts the interval at the handover, so loading time before it does not count against
        // the server.
        server->lastHealthCheck = m_now;
        events["gameSession"] = {{"gameSessionId", server->gameSessionId},
                                 {"fleetId", m_settings.fleetId},
                                 {"maximumPlayerSessionCount", m_settings.capacity}};
    }
    if (server->healthPending && !server->healthAsked) {
        server->healthAsked = true;
        events["healthCheck"] = true;
    }
    // Comes after the health answer, so the answer that reaches the failure limit gets the order
    // to end in the same reply.
    if (server->terminating && !server->terminateSent) {
        server->terminateSent = true;
        events["terminate"] = true;
    }
    return events;
}

void HostingFleet::Tick(const double now) {
    {
        const std::lock_guard lock(m_mutex);
        // Set before the loop because CountHealth stamps terminateAt from it.
        m_now = now;
        for (auto it = m_servers.begin(); it != m_servers.end();) {
            Server& server = it->second;
            // A false result means the exit status has been collected and the system may reuse the
            // process id, so the entry has to go at once.
            if (!m_launcher.Running(server.processId)) {
                it = m_servers.erase(it);
                continue;
            }
            if (server.sessionHanded && now - server.lastHealthCheck >= m_settings.healthIntervalSeconds) {
                // A check still unanswered after a whole interval failed.
                if (server.healthPending) CountHealth(server, false);
                server.lastHealthCheck = now;
                server.healthPending = true;
                server.healthAsked = false;
            }
            // The entry stays after the kill; a later tick sees the process gone and erases it.
            if (server.terminating && now - server.terminateAt >= m_settings.terminateGraceSeconds) {
                m_launcher.Kill(server.processId);
            }
            ++it;
        }
    }
    m_changed.notify_all();
}

std::vector<HostingFleet::ServerView> HostingFleet::Servers() const {
    const std::lock_guard lock(m_mutex);
    std::vector<ServerView> views;
    for (const auto& [token, server] : m_servers) {
        views.push_back({server.token, server.processId, server.gameSessionId, server.reportedPort,
                         server.sessionHanded, server.active, static_cast<int>(server.issued.size()),
                         server.healthFailures, server.terminating});
    }
    return views;
}

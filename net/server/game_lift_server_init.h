#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/type_registry.h"
#include "foundation/util/singleton.h"
#include "net/session/i_hosting_glue.h"
#include "platform/hosting/hosting_service.h"

// The dedicated race server's connection to the game-server hosting service: it reports the
// process ready on its listening port, hosts the game session it is given, lets the service
// accept player sessions, keeps the server log, answers health checks and ends the server.
class GameLiftServerInit final : public Singleton<GameLiftServerInit>, public IHostingGlue {
    ENGINE_COMPONENT(GameLiftServerInit)

public:
    // A server without players is unhealthy this long after its creation.
    static constexpr std::int64_t kEmptyServerLifetimeSeconds = 900;

    GameLiftServerInit();

    static void Describe(engine::TypeBuilder<GameLiftServerInit>& type);

    // Without a service, Init reports failure and no player session is accepted.
    void SetHostingService(std::unique_ptr<platform::IHostingService> service);

    // Creates the server log, connects to the service and reports the process ready; the
    // outcome goes to `callback` when one is given.
    void Init(const std::function<void(bool)>& callback = {});

    // IHostingGlue.
    platform::HostingOutcome AcceptPlayerSession(std::string_view playerSessionId) override;
    void UpdatePlayerSessionCreationPolicy(platform::PlayerSessionCreationPolicy policy) override;
    // Appends a line to the server log when the log file exists.
    void WriteLog(std::string_view message) override;

    // Healthy while a session exists and it has a player or is younger than 900 s.
    bool OnHealthCheck();
    // Writes the notice and ends the server.
    void OnProcessTerminate();
    // Tells the service the process ends and quits the application after this frame.
    void ShutDownServer();

    void AssignPort();
    int GetFirstUnusedPort(int startPort) const { return startPort; }
    void LogCurrentPlayerSessions() {}
    void RemoveCurrentPlayerSessions() {}

    int listeningPort() const { return m_listeningPort; }
    void SetListeningPort(int port) { m_listeningPort = port; }
    const std::string& debugFilePath() const { return m_debugFilePath; }
    const std::string& portsFilePath() const { return m_portsFilePath; }
    void SetPortsFilePath(std::string_view path) { m_portsFilePath = path; }
    void SetDebugFilePath(std::string_view path) { m_debugFilePath = path; }
    // Local date and time at which the server process started, as ticks.
    std::int64_t creationTime() const { return m_creationTime; }

    void Update() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    bool ConnectToService();
    void OnStartGameSession(const platform::GameSession& session);
    // Writes the host socket's port to the ports file, announcing it again when it is not the
    // one announced.
    void ReportOpenedPort();
    platform::HostingCallbacks Callbacks();

    int m_listeningPort = 7777;
    std::string m_portsFilePath;
    std::string m_debugFilePath;
    std::int64_t m_creationTime = 0;
    std::unique_ptr<platform::IHostingService> m_service;
    bool m_ready = false;
};

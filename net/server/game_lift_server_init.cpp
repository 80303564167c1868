/*
 * Init prepares the log, announces the process through ConnectToService and, on success, makes
 * this object the glue that host sessions call. After that, Update polls the service, and the
 * functions packed by Callbacks start a game session, answer health checks or end the process.
 * m_ready gates the glue's service calls, the polling and the closing notice. ReportOpenedPort
 * corrects m_listeningPort once the host socket is open. The service and the log path have to be
 * set before Init runs.
 */
#include "net/server/game_lift_server_init.h"

#include <string>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/io/file_system.h"
#include "engine/time/clock.h"
#include "net/server/game_lift_server_config.h"
#include "net/server/server_log.h"
#include "net/server/server_texts.h"
#include "net/session/multiplayer_session_manager.h"
#include "net/transport/unetwork.h"

namespace {

// Taken while the program starts, before main.
const std::int64_t kProcessCreationTicks = engine::Clock::NowTicks();

}  // namespace

void GameLiftServerInit::Describe(engine::TypeBuilder<GameLiftServerInit>& type) {
    type.Field("m_listeningPort", &GameLiftServerInit::m_listeningPort)
        .Field("m_portsFilePath", &GameLiftServerInit::m_portsFilePath)
        .Field("m_debugFilePath", &GameLiftServerInit::m_debugFilePath);
}

GameLiftServerInit::GameLiftServerInit()
    : m_portsFilePath(ServerTexts::kPortsFilePath),
      m_debugFilePath(ServerTexts::kDebugFilePath),
      m_creationTime(kProcessCreationTicks) {}

// A new service has not been told about this process, so m_ready falls back to false and the
// guarded calls stay off until Init succeeds again.
void GameLiftServerInit::SetHostingService(std::unique_ptr<platform::IHostingService> service) {
    m_service = std::move(service);
    m_ready = false;
}

void GameLiftServerInit::Init(const std::function<void(bool)>& callback) {
    // The log comes first because ServerLog::Append drops lines for a file that does not exist. A
    // failure here only warns, and the server still connects.
    if (!ServerLog::Create(m_debugFilePath)) engine::Log::Warning("Could not create the server log " + m_debugFilePath);
    // Without a service the && stops before ConnectToService, which uses m_service unchecked.
    m_ready = m_service && ConnectToService();
    if (m_ready) MultiplayerSessionManager::SetHostingGlue(this);
    if (callback) callback(m_ready);
}

bool GameLiftServerInit::ConnectToService() {
    // One outcome carries both steps: ProcessReady is tried only after InitSdk succeeded, so the
    // error logged below belongs to the step that failed.
    platform::HostingOutcome outcome = m_service->InitSdk();
    if (outcome.success) {
        outcome = m_service->ProcessReady(m_listeningPort, Callbacks());
    }
    if (!outcome.success) engine::Log::Error("The hosting service did not take the process: " + outcome.error);
    return outcome.success;
}

void GameLiftServerInit::OnStartGameSession(const platform::GameSession& session) {
    engine::Log::Info("Starting game session " + session.gameSessionId);
    if (UNetwork* const network = MultiplayerSessionManager::currentNetwork()) {
        network->SetIsHost(true);
        // Host but not local is what MultiplayerSession takes for a dedicated server: it has no
        // local player and passes its creation policy to the glue.
        network->SetIsHostLocal(false);
    }
    MultiplayerSession* const created = MultiplayerSessionManager::CreateHostSession(m_listeningPort, {});
    // Leaving here means that a game session without a host session behind it is never activated.
    if (created == nullptr) return WriteLog("CreateHostSession failed on port " + std::to_string(m_listeningPort));
    // The port is settled before activation, so a changed port is announced before the session is
    // activated.
    ReportOpenedPort();
    created->networkGameInfo().SetFleetId(session.fleetId);
    created->networkGameInfo().SetPlayerCollisionEnabled(GameLiftServerConfig::playerCollisionEnabled());
    const platform::HostingOutcome activated = m_service->ActivateGameSession();
    if (!activated.success) WriteLog("ActivateGameSession failed: " + activated.error);
}

platform::HostingOutcome GameLiftServerInit::AcceptPlayerSession(const std::string_view playerSessionId) {
    // Before Init succeeds, or after ShutDownServer, the answer is an error with an empty text and
    // the service is not asked.
    if (!m_service || !m_ready) return platform::HostingOutcome::Error({});
    return m_service->AcceptPlayerSession(playerSessionId);
}

void GameLiftServerInit::UpdatePlayerSessionCreationPolicy(const platform::PlayerSessionCreationPolicy policy) {
    if (!m_service || !m_ready) return;
    const platform::HostingOutcome outcome = m_service->UpdatePlayerSessionCreationPolicy(policy);
    if (!outcome.success) WriteLog("UpdatePlayerSessionCreationPolicy failed: " + outcome.error);
}

void GameLiftServerInit::WriteLog(const std::string_view message) { ServerLog::Append(m_debugFilePath, message); }

bool GameLiftServerInit::OnHealthCheck() {
    const MultiplayerSession* const session = MultiplayerSessionManager::currentSession();
    // The age counts from the start of the process, not from the session's, so a session created
    // late has less of the 900 s left. With no players, 899 s is still healthy and exactly 900 s
    // is not.
    const std::int64_t age = engine::Clock::NowTicks() - m_creationTime;
    if (session != nullptr &&
        (session->playerCount() >= 1 || age < kEmptyServerLifetimeSeconds * engine::Clock::kTicksPerSecond)) {
        return true;
    }
    WriteLog(ServerTexts::kProcessNotHealthy);
    if (session == nullptr) {
        WriteLog(ServerTexts::kCurrentSessionIsNull);
    } else {
        WriteLog(engine::FormatText(ServerTexts::kUnhealthyDetails, {std::to_string(session->playerCount()),
                                                            ServerLog::FormatDuration(age),
                                                            ServerLog::FormatDateTime(m_creationTime)}));
    }
    return false;
}

void GameLiftServerInit::OnProcessTerminate() {
    WriteLog(ServerTexts::kOnProcessTerminate);
    ShutDownServer();
}

void GameLiftServerInit::ShutDownServer() {
    WriteLog(ServerTexts::kShutDownServer);
    // Clearing m_ready right after this keeps a second call from sending the notice twice, and
    // also stops the polling in Update.
    if (m_service && m_ready) m_service->ProcessEnding();
    m_ready = false;
    WriteLog(ServerTexts::kShutDownFinished);
    // Quitting destroys every object, this one included: it waits for the start of the next frame.
    engine::World& world = gameObject().world();
    // The lambda captures the world and not this object, so it does not depend on the component
    // still existing when it runs.
    world.mainThreadQueue().Post([&world] { world.Quit(); });
}

void GameLiftServerInit::ReportOpenedPort() {
    const UNetwork* const network = MultiplayerSessionManager::currentNetwork();
    // -1 stands for no network; like port 0 it ends the method before anything is announced or
    // written.
    const int opened = network ? network->port() : -1;
    if (opened <= 0) return;
    // Another process may have taken the announced port in the meantime: the players must be
    // sent to the one that is open.
    if (opened != m_listeningPort) {
        // If 7777 was announced and the socket opened on 7778, this logs the change, stores 7778,
        // calls ProcessReady again with it and then writes "7778" to the ports file. The file is
        // written even when that second call fails, and also when the port did not change. An
        // empty path turns the file off.
        WriteLog("Listening on port " + std::to_string(opened) + " instead of " + std::to_string(m_listeningPort));
        m_listeningPort = opened;
        const platform::HostingOutcome outcome = m_service->ProcessReady(m_listeningPort, Callbacks());
        if (!outcome.success) WriteLog("ProcessReady failed: " + outcome.error);
    }
    if (!m_portsFilePath.empty() &&
        !engine::FileSystem::WriteAllTextAtomic(m_portsFilePath, std::to_string(m_listeningPort) + "\n")) {
        engine::Log::Warning("Could not write the ports file " + m_portsFilePath);
    }
}

// The functions hold a bare this, so they may run only while the component lives; ProcessReady
// receives a fresh set each time it is called.
platform::HostingCallbacks GameLiftServerInit::Callbacks() {
    return {.onStartGameSession = [this](const platform::GameSession& session) { OnStartGameSession(session); },
            .onHealthCheck = [this] { return OnHealthCheck(); },
            .onProcessTerminate = [this] { OnProcessTerminate(); }};
}

void GameLiftServerInit::AssignPort() { m_listeningPort = GetFirstUnusedPort(m_listeningPort); }

void GameLiftServerInit::Update() {
    // Unscaled time keeps the polling independent of the game's time scale.
    if (m_service && m_ready) m_service->Poll(gameObject().world().time().unscaledDeltaTime);
}

void GameLiftServerInit::OnApplicationQuit() {
    WriteLog(ServerTexts::kApplicationQuit);
    MultiplayerSessionManager::CloseCurrentSession();
}

void GameLiftServerInit::OnDestroy() {
    // The manager was given a plain pointer to this object, so it has to be cleared before the
    // object goes away.
    MultiplayerSessionManager::SetHostingGlue(nullptr);
    Singleton<GameLiftServerInit>::OnDestroy();
}

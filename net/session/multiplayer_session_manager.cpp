#include "net/session/multiplayer_session_manager.h"

#include "engine/core/log.h"
#include "net/session/session_texts.h"
#include "net/transport/unetwork.h"

UNetwork* MultiplayerSessionManager::currentNetwork() {
    if (!m_currentNetwork) m_currentNetwork = UNetwork::current();
    return m_currentNetwork.Get();
}

MultiplayerSession* MultiplayerSessionManager::CreateSession(UNetwork& network,
                                                             MultiplayerSession::SessionConnected onSessionConnected,
                                                             const std::string_view clientSessionId) {
    m_currentSession = std::make_unique<MultiplayerSession>(network, std::move(onSessionConnected), clientSessionId);
    m_currentSession->SetHostingGlue(m_hostingGlue);
    if (!network.initialized()) network.Init();
    return m_currentSession.get();
}

MultiplayerSession* MultiplayerSessionManager::CreateHostSession(
    const int port, MultiplayerSession::SessionConnected onSessionConnected) {
    CloseCurrentSession();
    UNetwork* const network = currentNetwork();
    if (network == nullptr) {
        engine::Log::Error("CreateHostSession: there is no network transport in the scene");
        return nullptr;
    }
    CreateSession(*network, std::move(onSessionConnected), {});
    for (int attempt = 0; attempt < kPortAttempts; ++attempt) {
        if (network->OpenSocket(port + attempt) >= 0) return m_currentSession.get();
    }
    engine::Log::Error("CreateHostSession: no free port from " + std::to_string(port) + " to " +
                       std::to_string(port + kPortAttempts - 1));
    m_currentSession.reset();
    return nullptr;
}

MultiplayerSession* MultiplayerSessionManager::CreateClientSession(
    const std::string_view address, const int port, MultiplayerSession::SessionConnected onSessionConnected,
    const std::string_view clientSessionId) {
    CloseCurrentSession();
    UNetwork* const network = currentNetwork();
    if (network == nullptr) {
        engine::Log::Error("CreateClientSession: there is no network transport in the scene");
        return nullptr;
    }
    CreateSession(*network, std::move(onSessionConnected), clientSessionId);
    network->Connect(address, port);
    return m_currentSession.get();
}

void MultiplayerSessionManager::CloseCurrentSession() {
    engine::Log::Info(SessionTexts::kCloseCurrentSession);
    if (!m_currentSession) return;
    UNetwork* const network = m_currentSession->network();
    if (network != nullptr) network->RemoveListener(*m_currentSession);
    m_currentSession.reset();
    if (network == nullptr) return;
    if (network->isHost() && network->isHostLocal()) {
        network->ForceDisconnect();
    } else {
        network->Disconnect();
    }
}

void MultiplayerSessionManager::SetHostingGlue(IHostingGlue* const glue) {
    m_hostingGlue = glue;
    if (m_currentSession) m_currentSession->SetHostingGlue(glue);
}

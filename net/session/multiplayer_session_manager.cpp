/*
 * Keeps one current session per world and ties its lifetime to the use of that world's transport.
 * Both public creation paths close the old session, build the new one through CreateSession and
 * only then open a socket or connect, so the session exists before traffic starts. Closing runs
 * the other way round: the session leaves the transport's listeners and is destroyed before the
 * connection is dropped. The state lives in the world's services, so the static methods hold
 * nothing themselves.
 */
#include "net/session/multiplayer_session_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "net/session/session_texts.h"
#include "net/transport/unetwork.h"

MultiplayerSessionManager::WorldState& MultiplayerSessionManager::State() {
    return engine::Services().Get<WorldState>();
}

UNetwork* MultiplayerSessionManager::currentNetwork() {
    WorldState& state = State();
    if (!state.network) state.network = UNetwork::current();
    return state.network.Get();
}

MultiplayerSession* MultiplayerSessionManager::CreateSession(UNetwork& network,
                                                             MultiplayerSession::SessionConnected onSessionConnected,
                                                             const std::string_view clientSessionId) {
    WorldState& state = State();
    state.session = std::make_unique<MultiplayerSession>(network, std::move(onSessionConnected), clientSessionId);
    state.session->SetHostingGlue(state.hostingGlue);
    // The transport outlives a session, so a later session may find it already initialized; Init
    // is then skipped.
    if (!network.initialized()) network.Init();
    return state.session.get();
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
    // A negative result from OpenSocket moves on to the next port. For port 7000 the tries run
    // from 7000 to 7499.
    for (int attempt = 0; attempt < kPortAttempts; ++attempt) {
        if (network->OpenSocket(port + attempt) >= 0) return currentSession();
    }
    engine::Log::Error("CreateHostSession: no free port from " + std::to_string(port) + " to " +
                       std::to_string(port + kPortAttempts - 1));
    // The session was made current before the first try, so it must be dropped here for
    // currentSession() to be null as well.
    State().session.reset();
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
    return currentSession();
}

void MultiplayerSessionManager::CloseCurrentSession() {
    engine::Log::Info(SessionTexts::kCloseCurrentSession);
    WorldState& state = State();
    if (!state.session) return;
    // Read the transport out of the session before the reset destroys it. RemoveListener needs the
    // live session, and running it first keeps the disconnect below from calling back into a
    // destroyed object.
    UNetwork* const network = state.session->network();
    if (network != nullptr) network->RemoveListener(*state.session);
    state.session.reset();
    if (network == nullptr) return;
    if (network->isHost() && network->isHostLocal()) {
        network->ForceDisconnect();
    } else {
        network->Disconnect();
    }
}

void MultiplayerSessionManager::SetHostingGlue(IHostingGlue* const glue) {
    WorldState& state = State();
    state.hostingGlue = glue;
    if (state.session) state.session->SetHostingGlue(glue);
}

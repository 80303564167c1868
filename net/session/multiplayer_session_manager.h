#pragma once

#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/service_registry.h"
#include "net/session/multiplayer_session.h"

class IHostingGlue;
class UNetwork;

// Creates, holds and closes the current match session of the current world and binds it to
// that world's transport: each world (a host and its clients in one test process) has its own
// session, cached transport and hosting service. Main thread only.
class MultiplayerSessionManager {
public:
    // What the manager keeps for one world, in that world's services.
    struct WorldState {
        std::unique_ptr<MultiplayerSession> session;
        engine::Ref<UNetwork> network;
        IHostingGlue* hostingGlue = nullptr;
    };

    // Host ports tried after the given one.
    static constexpr int kPortAttempts = 500;

    static MultiplayerSession* currentSession() { return State().session.get(); }
    // Replaces (and closes) the current session without touching the transport.
    static void SetCurrentSession(std::unique_ptr<MultiplayerSession> session) { State().session = std::move(session); }
    // UNetwork::current(), cached while it stays valid.
    static UNetwork* currentNetwork();

    // Closes the current session, makes a host session current and opens a host socket on
    // `port`, else on the next free one up to `port` + 499. None (and no current session) when
    // no port could be opened or there is no transport. The caller sets the host flags first.
    static MultiplayerSession* CreateHostSession(int port, MultiplayerSession::SessionConnected onSessionConnected);
    // Closes the current session, makes a client session current and connects to
    // address:port; the outcome arrives through the callback. None without a transport.
    static MultiplayerSession* CreateClientSession(std::string_view address, int port,
                                                   MultiplayerSession::SessionConnected onSessionConnected,
                                                   std::string_view clientSessionId);
    // Forgets the current session, then force-disconnects a local host's transport or
    // disconnects it otherwise.
    static void CloseCurrentSession();

    // The hosting service of a dedicated server, handed to every session made from now on
    // (and to the current one). Null removes it.
    static void SetHostingGlue(IHostingGlue* glue);
    static IHostingGlue* hostingGlue() { return State().hostingGlue; }

private:
    static WorldState& State();
    static MultiplayerSession* CreateSession(UNetwork& network, MultiplayerSession::SessionConnected onSessionConnected,
                                             std::string_view clientSessionId);
};

template <>
struct engine::ServiceDefault<MultiplayerSessionManager::WorldState> {
    using type = MultiplayerSessionManager::WorldState;
};

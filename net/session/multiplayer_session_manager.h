#pragma once

#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "net/session/multiplayer_session.h"

class IHostingGlue;
class UNetwork;

// Creates, holds and closes the one current match session and binds it to the scene's
// transport. Main thread only.
class MultiplayerSessionManager {
public:
    // Host ports tried after the given one.
    static constexpr int kPortAttempts = 500;

    static MultiplayerSession* currentSession() { return m_currentSession.get(); }
    // Replaces (and closes) the current session without touching the transport.
    static void SetCurrentSession(std::unique_ptr<MultiplayerSession> session) {
        m_currentSession = std::move(session);
    }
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

private:
    static MultiplayerSession* CreateSession(UNetwork& network, MultiplayerSession::SessionConnected onSessionConnected,
                                             std::string_view clientSessionId);

    inline static std::unique_ptr<MultiplayerSession> m_currentSession;
    inline static engine::Ref<UNetwork> m_currentNetwork;
    inline static IHostingGlue* m_hostingGlue = nullptr;
};

/*
 * Starts a local race's host session as a routine: open, attach the handlers, wait a frame, then
 * create the local player.
 */
#include "race/session/local_race_host.h"

#include <utility>

#include "engine/core/log.h"
#include "net/records/network_game_info.h"
#include "net/session/multiplayer_session_manager.h"

namespace LocalRaceHost {

engine::Routine CreateHostSession(SessionHandlers handlers) {
    MultiplayerSession* const opened = MultiplayerSessionManager::CreateHostSession(kPort, {});
    if (!opened) {
        engine::Log::Error("The local race could not open its host session");
        co_return;
    }
    // Attached before the wait, so the handlers are in place when the local player is created.
    opened->OnPlayerConnectedEvent().Add(std::move(handlers.playerConnected));
    opened->OnPlayerSessionInfoUpdatedEvent().Add(std::move(handlers.playerSessionInfoUpdated));
    opened->OnPlayerDisconnectedEvent().Add(std::move(handlers.playerDisconnected));
    opened->networkGameInfo().OnNetworkGameStateChanged().Add(std::move(handlers.gameStateChanged));
    co_await engine::WaitForNextFrame();
    // The session may have been closed or replaced during the frame.
    if (MultiplayerSession* const current = MultiplayerSessionManager::currentSession(); current == opened) {
        // Reached only when the current session is the one opened above; that pointer was
        // compared, not followed, because its session may be gone.
        current->CreatePlayerLocal();
    }
}

}  // namespace LocalRaceHost

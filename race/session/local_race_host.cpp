#include "race/session/local_race_host.h"

#include <utility>

#include "engine/core/log.h"
#include "net/session/multiplayer_session_manager.h"

namespace {

constexpr int kLocalHostPort = 7777;
constexpr const char* kNoHostSession = "No host session could be opened for the local race";

}  // namespace

engine::Routine HostLocalRace(LocalRaceHandlers handlers) {
    MultiplayerSession* const session = MultiplayerSessionManager::CreateHostSession(kLocalHostPort, {});
    if (!session) {
        engine::Log::Error(kNoHostSession);
        co_return;
    }
    session->OnPlayerConnectedEvent().Add(std::move(handlers.playerConnected));
    session->OnPlayerSessionInfoUpdatedEvent().Add(std::move(handlers.playerSessionInfoUpdated));
    session->OnPlayerDisconnectedEvent().Add(std::move(handlers.playerDisconnected));
    session->networkGameInfo().OnNetworkGameStateChanged().Add(std::move(handlers.gameStateChanged));
    co_await engine::WaitForNextFrame();
    // The session may have been replaced or closed during the frame.
    if (MultiplayerSessionManager::currentSession() == session) session->CreatePlayerLocal();
}

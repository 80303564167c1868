#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "net/records/network_game_state.h"
#include "net/session/multiplayer_session.h"

// The host path of a local race: this peer hosts the session and is its first player; the race
// rules add the bots.
namespace LocalRaceHost {

inline constexpr int kPort = 7777;

// What a screen wants to hear from the host session; any may be empty.
struct SessionHandlers {
    std::function<void(const MultiplayerSession::PlayerInfo&)> playerConnected;
    std::function<void(const MultiplayerSession::PlayerInfo&)> playerSessionInfoUpdated;
    std::function<void(const MultiplayerSession::PlayerInfo&)> playerDisconnected;
    std::function<void(NetworkGameState)> gameStateChanged;
};

// Opens the host session on kPort (or the next free port), adds the handlers to it and, one frame
// later, the local player's record. Start it as a routine of the calling component; the caller
// sets the transport's host flags first. Logged and ended when no session could be opened.
engine::Routine CreateHostSession(SessionHandlers handlers = {});

}  // namespace LocalRaceHost

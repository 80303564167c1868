#pragma once

#include <functional>

#include "engine/core/routine.h"
#include "net/records/network_game_state.h"
#include "net/session/multiplayer_session.h"

// What a screen or runner hears of the local race's session.
struct LocalRaceHandlers {
    std::function<void(const MultiplayerSession::PlayerInfo&)> playerConnected;
    std::function<void(const MultiplayerSession::PlayerInfo&)> playerSessionInfoUpdated;
    std::function<void(const MultiplayerSession::PlayerInfo&)> playerDisconnected;
    std::function<void(NetworkGameState)> gameStateChanged;
};

// The phone hosts the race: a host session on port 7777 (or the next free one), the handlers on
// its events, then, one frame later, the local player (whose acceptance raises player
// connected). Run it on the component that owns the handlers; it ends early, logged, when no
// session could be opened. The caller sets the transport's host flags first.
engine::Routine HostLocalRace(LocalRaceHandlers handlers);

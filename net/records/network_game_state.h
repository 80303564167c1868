#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The match's progress, in order.
enum class NetworkGameState : std::uint8_t {
    Initializing = 0,
    Initialized = 1,
    WaitingPlayers = 2,
    StartingGame = 3,
    InGame = 4,
    GameOver = 5,
    GameAborted = 6,
};

// The enumerator's name ("WaitingPlayers").
std::string_view NetworkGameStateName(NetworkGameState state);
// Nullopt for a byte that names no state.
std::optional<NetworkGameState> NetworkGameStateFromByte(std::uint8_t value);

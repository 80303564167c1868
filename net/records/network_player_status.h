#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A player's progress through a match. The order matters: a wait for a status also accepts
// any later one.
enum class NetworkPlayerStatus : std::uint8_t {
    Connecting = 0,
    Connected = 1,
    ReadyToPlay = 2,
    LoadingGameScene = 3,
    LoadedGameScene = 4,
    LoadingGameMap = 5,
    LoadedGameMap = 6,
    SpawningCharacters = 7,
    Initialized = 8,
    Playing = 9,
    GameOver = 10,
    Disconnected = 11,
    TimedOut = 12,
};

// The enumerator's name ("ReadyToPlay").
std::string_view NetworkPlayerStatusName(NetworkPlayerStatus status);
// Nullopt for a byte that names no status.
std::optional<NetworkPlayerStatus> NetworkPlayerStatusFromByte(std::uint8_t value);

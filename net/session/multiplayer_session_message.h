#pragma once

#include <cstdint>

// The kind byte that starts every session message.
enum class MultiplayerSessionMessage : std::uint8_t {
    GameSessionInfo = 0,
    ConnectionRequested = 1,
    ConnectionAccepted = 2,
    RequestUpdatePlayerSessionInfo = 3,
    UpdatePlayerSessionInfo = 4,
    ConnectionRefused = 5,
    ClientDisconnected = 6,
};

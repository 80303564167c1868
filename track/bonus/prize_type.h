#pragma once

#include <cstdint>

// What a prize of the skate park's box pays; other values pay nothing.
enum class PrizeType : std::int32_t {
    VirtualCoin = 0,
    PremiumCoin = 1,
    Jetpack = 2,
    Board = 3,
    MultiplayerPickup = 4,
};

#pragma once

#include <cstdint>

// The kinds of things a runner collects; the key of the pickup timers the HUD shows. No 0.
enum class CollectableType : std::int32_t {
    Coin = 1,
    Board = 2,
    Magnet = 3,
    Boots = 4,
    Jetpack = 5,
    Spring = 6,
    CoinMultiplier = 7,
    DistanceMultiplier = 8,
    PowerPunch = 9,
    SuperBoard = 10,
    Ticket = 11,
};

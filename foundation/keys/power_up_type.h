#pragma once

#include <cstdint>

// The power-up pickup kinds: the key of the track's spawn odds and of the template registry.
enum class PowerUpType : std::int32_t {
    Board = 0,
    Magnet = 1,
    Boots = 2,
    Jetpack = 3,
    CoinMultiplier = 4,
    DistanceMultiplier = 5,
    PowerPunch = 6,
    SuperBoard = 7,
    SkaterPackBonus = 8,
};

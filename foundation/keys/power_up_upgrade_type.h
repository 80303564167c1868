#pragma once

#include <cstdint>

// The power-up durations that can be upgraded; the key of upgrade products. Max counts them.
enum class PowerUpUpgradeType : std::int32_t {
    JetpackTime = 0,
    BootsTime = 1,
    MagnetTime = 2,
    MultiplierTime = 3,
    BoardTime = 4,
    PunchTime = 5,
    SuperBoardTime = 6,
    Max = 7,
};

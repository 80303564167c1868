#pragma once

#include <cstdint>

// The coin templates a coin spawner manager holds.
enum class coinTypes : std::int32_t {
    Common = 0,
    Premium = 1,
    Obstacle = 2,
    Jetpack = 3,
    JetpackPremium = 4,
};

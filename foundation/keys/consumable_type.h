#pragma once

#include <cstdint>

// The consumables of a run; the key of consumable products. Max counts them.
enum class ConsumableType : std::int32_t {
    StartBoost = 0,
    Board = 1,
    PrizeTicket = 2,
    PickupBox = 3,
    Max = 4,
};

#pragma once

#include <cstdint>

namespace Zorvik::MiniGame {

// What a random collectable pays at the end of a run.
enum class CollectableType : std::int32_t {
    premiumCoin = 0,
    board = 1,
    pickupBox = 2,
    ticketRandom = 3,
    max = 4,
};

}  // namespace Zorvik::MiniGame

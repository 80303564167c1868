#pragma once

#include <cstdint>

// A board the runner rides, numbered by the board content; a player record carries the low
// 8 bits.
enum class BoardType : std::int32_t {};

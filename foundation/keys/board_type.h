#pragma once

#include <cstdint>
#include <string_view>

// The boards a runner rides: the key of board products; a race player record carries the low
// 8 bits.
enum class BoardType : std::int32_t {
    Tron = 0,
    Tiki = 1,
    Tape = 2,
    Soda = 3,
    Hover = 4,
    HotRod = 5,
    Gummy = 6,
    Carpet = 7,
    Skate00 = 8,
    Skate01 = 9,
    DefaultBoard = 10,
    SuperBoard = 11,
    SkateBoard = 12,
    Max = 13,
};

// The enumerator's name ("HotRod"); empty for Max and other values.
std::string_view BoardTypeName(BoardType board);

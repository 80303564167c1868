#pragma once

#include <optional>

#include "minigame/board/game_matrix.h"
#include "minigame/board/snake.h"

namespace Zorvik::MiniGame {

// The spawners' search for a free cell: Empty and under no joined node. From the start it
// goes on to (x + 1, y), past x = 14 to (1, y + 1), past y = 14 back to y = 1, and tests every
// one of the 196 candidates of that cycle once; none when all are taken.
class FreeCellSearch {
public:
    static constexpr int kCandidates = kLastCell * kLastCell;

    static std::optional<PositionVector> Find(const GameMatrix& board, const Snake* snake, PositionVector start);
};

}  // namespace Zorvik::MiniGame

#include "minigame/board/free_cell_search.h"

#include <algorithm>

namespace Zorvik::MiniGame {

namespace {
// Moves a start outside 1..14 into the cycle.
int IntoCycle(const int value) { return std::clamp(value, 1, kLastCell); }
}  // namespace

std::optional<PositionVector> FreeCellSearch::Find(const GameMatrix& board, const Snake* const snake,
                                                   const PositionVector start) {
    // The joined nodes' cells, marked once so each candidate costs one look-up.
    std::array<std::array<bool, maxY>, maxX> underSnake{};
    for (int i = 0; snake && i < snake->NodeCount(); ++i) {
        const SnakeNode& node = *snake->GetNode(i);
        const PositionVector& cell = node.position();
        if (node.initialized() && InsideBoard(cell.x, cell.y)) underSnake[cell.x][cell.y] = true;
    }
    int x = IntoCycle(start.x);
    int y = IntoCycle(start.y);
    for (int tried = 0; tried < kCandidates; ++tried) {
        if (board[x][y].code == GameObjectCode::Empty && !underSnake[x][y]) return PositionVector(x, y);
        if (++x > kLastCell) {
            x = 1;
            if (++y > kLastCell) y = 1;
        }
    }
    return std::nullopt;
}

}  // namespace Zorvik::MiniGame

/*
 * Checks a search for an empty cell on a 15 by 15 board: it starts at a given cell, follows the
 * row towards higher x, goes on row by row, wraps to the first row and gives no result on a full
 * board. Cells under a snake's joined nodes count as taken.
 */
#include "minigame/board/free_cell_search.h"

#include <gtest/gtest.h>

#include <optional>

#include "minigame/support/minigame_world.h"

namespace {

using Zorvik::MiniGame::FreeCellSearch;
using Zorvik::MiniGame::GameMatrix;
using Zorvik::MiniGame::GameObjectCode;
using Zorvik::MiniGame::IsBorder;
using Zorvik::MiniGame::PositionVector;
using Zorvik::MiniGame::Snake;

// A board with Limit on its border and the given code everywhere inside.
GameMatrix Board(const GameObjectCode inside) {
    GameMatrix board;
    for (int x = 0; x < 15; ++x) {
        for (int y = 0; y < 15; ++y) board[x][y].code = IsBorder(x, y) ? GameObjectCode::Limit : inside;
    }
    return board;
}

TEST(FreeCellSearch, FollowsTheRowThenWrapsToTheNextRowAndTheFirstRow) {
    struct Case {
        const char* name;
        PositionVector start;
        PositionVector freeCell;
    };
    // Inside cells run from 1 to 13. From (12, 5) the search passes 13 and the border, then (1,
    // 6), and finds (2, 6). Row 13 is the last, so (10, 13) leads on to row 1.
    const Case cases[] = {
        {"a free start is taken", {5, 5}, {5, 5}},
        {"further along the row", {5, 5}, {9, 5}},
        {"past the border column into the next row", {12, 5}, {2, 6}},
        {"past the last row back to the first", {10, 13}, {3, 1}},
        {"just behind the start, found last", {6, 7}, {5, 7}},
    };
    for (const Case& c : cases) {
        GameMatrix board = Board(GameObjectCode::Food);
        board[c.freeCell.x][c.freeCell.y].code = GameObjectCode::Empty;
        EXPECT_EQ(FreeCellSearch::Find(board, nullptr, c.start), std::optional<PositionVector>(c.freeCell)) << c.name;
    }
}

TEST(FreeCellSearch, AFullBoardPlacesNothing) {
    const GameMatrix board = Board(GameObjectCode::Obstacle);
    EXPECT_EQ(FreeCellSearch::Find(board, nullptr, {1, 1}), std::nullopt);
    // This start lies on the border itself, and the search must still end without a result.
    EXPECT_EQ(FreeCellSearch::Find(board, nullptr, {14, 14}), std::nullopt);
}

class FreeCellUnderSnake : public test::MiniGameWorld {};

TEST_F(FreeCellUnderSnake, JoinedNodesTakeTheirCellsAndWaitingOnesDoNot) {
    GameMatrix board = Board(GameObjectCode::Ice);
    board[4][4].code = GameObjectCode::Empty;
    board[6][4].code = GameObjectCode::Empty;
    Snake snake(4, 4, world.CreateGameObject("head"));
    snake.Grow(world.CreateGameObject("waiting"), {6, 4});
    // The head takes (4, 4), while the waiting node leaves (6, 4) free. Setting its flag below
    // takes the last empty cell.
    EXPECT_EQ(FreeCellSearch::Find(board, &snake, {4, 4}), std::optional<PositionVector>({6, 4}));
    snake.GetNode(1)->SetInitialized(true);
    EXPECT_EQ(FreeCellSearch::Find(board, &snake, {4, 4}), std::nullopt);
}

}  // namespace

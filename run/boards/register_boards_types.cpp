/*
 * Registers the board and handler component types, one call each. Board precedes SkateBoard and
 * BoardHandler precedes CommonBoardHandler, whose Describe methods name them as bases.
 */
#include "run/boards/register_boards_types.h"

#include "engine/core/type_registry.h"
#include "run/boards/board.h"
#include "run/boards/board_handler.h"
#include "run/boards/common_board_handler.h"
#include "run/boards/skate_board.h"
#include "run/boards/super_board.h"
#include "run/boards/super_board_handler.h"

void RegisterRunBoardsTypes() {
    engine::RegisterComponent<Board>();
    engine::RegisterComponent<SkateBoard>();
    engine::RegisterComponent<SuperBoard>();
    engine::RegisterComponent<ZK::BoardHandler>();
    engine::RegisterComponent<ZK::CommonBoardHandler>();
    engine::RegisterComponent<ZK::SuperBoardHandler>();
}

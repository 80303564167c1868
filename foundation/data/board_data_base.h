/*
 * Looks up a board record by its id and returns its template or icon, which the record loads on
 * first request and then keeps.
 */
#pragma once

#include <string_view>

#include "engine/core/game_object.h"
#include "foundation/data/a_data_base.h"
#include "foundation/data/board_data.h"

namespace Tovo::DAO {

// Boards by board type.
class BoardDataBase : public ::DAO::ADataBase<BoardDataBase, BoardData> {
public:
    // Also the data file's name: Instance() loads "DAO/BoardDataBase", so both must change
    // together.
    static constexpr std::string_view kClassName = "BoardDataBase";

    // Null when no record holds the board type.
    template <::DAO::ResourceContent Board>
    Board* GetBoardByBoardType(int boardType) {
        BoardData* record = GetDataById(boardType);
        // Null as well when the record's path loads nothing or the template root lacks a Board
        // component.
        return record ? record->board<Board>() : nullptr;
    }
    engine::GameObject* GetBoardIconByBoardType(int boardType) {
        BoardData* record = GetDataById(boardType);
        return record ? record->boardIcon() : nullptr;
    }
};

}  // namespace Tovo::DAO

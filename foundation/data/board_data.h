#pragma once

#include "engine/core/game_object.h"
#include "foundation/data/a_data.h"

namespace Tovo::DAO {

// A board record (id: the board type): the board template and its 3D icon template.
class BoardData : public ::DAO::AData {
public:
    // The template read as the board component of the run core (the caller names the type).
    template <::DAO::ResourceContent Board>
    Board* board() {
        return m_board.GetAsset<Board>();
    }
    engine::GameObject* boardIcon() { return m_boardIcon.GetAsset<engine::GameObject>(); }

    void UnloadAll() override { UnloadLastToFirst({&m_board, &m_boardIcon}); }
    void Read(::DAO::RecordReader& reader) {
        AData::Read(reader);
        reader.AssetPath("m_board", m_board).AssetPath("m_boardIcon", m_boardIcon);
    }

private:
    ::DAO::Asset m_board;
    ::DAO::Asset m_boardIcon;
};

}  // namespace Tovo::DAO

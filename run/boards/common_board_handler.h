#pragma once

#include "engine/core/type_registry.h"
#include "run/boards/board_handler.h"

namespace ZK {

// The consumable board: a double tap spends one board consumable and puts the selected board
// under the runner. A front hit costs the board; a side scrape only bounces the runner back.
class CommonBoardHandler : public BoardHandler {
    ENGINE_COMPONENT_NAMED(CommonBoardHandler, "ZK.CommonBoardHandler")
public:
    static void Describe(engine::TypeBuilder<CommonBoardHandler>& type) { type.Base<BoardHandler>(); }

    void Awake() override;
    void OnDestroy() override;
    // Spends a board consumable when no board is worn and the runner lives; nothing otherwise.
    void OnUseBoard() override;
    void OnBoardEquipped() override;
    void EquipBoard(const engine::GameObject* boardPrefab) override { WearBoard(boardPrefab); }
    void OnCharacterSideCollision(const engine::Collision& collision) override;
    void OnCharacterFrontCollision(const engine::Collision& collision) override { AbsorbHit(collision, true); }

private:
    void Subscribe(bool add);
};

}  // namespace ZK

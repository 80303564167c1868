#pragma once

#include "engine/core/type_registry.h"
#include "run/boards/board_handler.h"

class Collectable;

namespace ZK {

// The super board, picked up on the track: it replaces a worn consumable board, survives every
// hit until its time runs out, and a second pickup refills it.
class SuperBoardHandler : public BoardHandler {
    ENGINE_COMPONENT_NAMED(SuperBoardHandler, "ZK.SuperBoardHandler")
public:
    static void Describe(engine::TypeBuilder<SuperBoardHandler>& type) { type.Base<BoardHandler>(); }

    CollectableType powerUpType() const override { return CollectableType::SuperBoard; }

    void Awake() override;
    void OnDestroy() override;
    // The pickup: grab effect, pickup gone; for a live runner the consumable board ends and the
    // super board is equipped (SuperBoardEquipped).
    void UseBoard(Collectable* collectable);
    void OnBoardEquipped() override;
    void EquipBoard(const engine::GameObject* boardPrefab) override { WearBoard(boardPrefab); }
    void OnCharacterSideCollision(const engine::Collision& collision) override { AbsorbHit(collision, false); }
    void OnCharacterFrontCollision(const engine::Collision& collision) override { AbsorbHit(collision, false); }
    // Every landing on a deadly obstacle repositions the runner; the board stays.
    void OnCharacterGrounded(engine::GameObject* floor) override;

private:
    void Subscribe(bool add);
};

}  // namespace ZK

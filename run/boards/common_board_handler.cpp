/*
 * Turns a board consumable into a worn board and decides what a hit costs. OnUseBoard spends one
 * and broadcasts BoardEquipped, which comes back to OnBoardEquipped through the subscription made
 * in Awake; the same message from another sender starts a period without spending anything. The
 * base class keeps the time and the hit subscription.
 */
#include "run/boards/common_board_handler.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/products/tovo_consumable_product.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/runner/zorvik_character.h"
#include "track/registry/prefab_manager.h"

namespace ZK {

namespace {
using PowerUpEvents = TovoEvent::PowerUpEvents;
constexpr auto kUseBoard = TovoEvent::InputEvents::UseBoard;
}  // namespace

void CommonBoardHandler::Awake() {
    BoardHandler::Awake();
    Subscribe(true);
}

void CommonBoardHandler::OnDestroy() {
    Subscribe(false);
    BoardHandler::OnDestroy();
}

void CommonBoardHandler::Subscribe(const bool add) {
    // Named through the base class but virtual, so the overrides below run.
    const auto equipped = Callback<>::Bind<&BoardHandler::OnBoardEquipped>(this);
    const auto use = Callback<>::Bind<&BoardHandler::OnUseBoard>(this);
    Messenger::SetListening(add, PowerUpEvents::BoardEquipped, equipped);
    Messenger::SetListening(add, kUseBoard, use);
}

void CommonBoardHandler::OnUseBoard() {
    const ZorvikCharacter* const runner = m_character.Get();
    // Tested before Consume, so no consumable is spent when the board could not be used.
    if (isBoardEquipped() || !runner || runner->isDead()) return;
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    Store::TovoConsumableProduct* const boards = inventory ? inventory->GetConsumableProduct(ConsumableType::Board) : nullptr;
    // A refused Consume ends the attempt before anything is announced.
    if (!boards || !boards->Consume(1)) return;
    Messenger::Broadcast<>(PowerUpEvents::BoardEquipped);
}

void CommonBoardHandler::OnBoardEquipped() {
    BoardHandler::OnBoardEquipped();
    const Store::TovoInventory* const inventory = Store::TovoInventory::Instance();
    const PrefabManager* const registry = prefabList();
    // A null template is accepted: the period and its timer still run, without a visible board.
    EquipBoard(inventory && registry ? registry->GetBoard(inventory->selectedBoard()) : nullptr);
    Messenger::Broadcast<CollectableType, float>(TovoEvent::CollectableEvents::CollectableTimerSet, CollectableType::Board,
                                                 boardTime());
}

void CommonBoardHandler::OnCharacterSideCollision(const engine::Collision& /*collision*/) {
    ZorvikCharacter* const runner = m_character.Get();
    if (!runner) return;
    // Does not go through AbsorbHit as a front hit does, so the board stays and no obstacle is
    // cleared.
    runner->Crash(0.0f, 1.0f);
    runner->MoveToLastLane();
}

}  // namespace ZK

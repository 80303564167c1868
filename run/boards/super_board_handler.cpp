/*
 * Turns a super board pickup into a worn board through two messages. The pickup message runs
 * UseBoard, which takes off another worn board and broadcasts SuperBoardEquipped; this handler
 * listens to that message too, and its OnBoardEquipped puts the board on and announces its time.
 * Awake and OnDestroy switch both subscriptions.
 */
#include "run/boards/super_board_handler.h"

#include "engine/core/world.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/boards/board.h"
#include "run/boards/common_board_handler.h"
#include "run/pickups/collectable.h"
#include "run/pickups/powerup_handler.h"
#include "run/runner/zorvik_character.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/registry/prefab_manager.h"

namespace ZK {

namespace {
using PowerUpEvents = TovoEvent::PowerUpEvents;
constexpr auto kSuperBoardPickup = TovoEvent::CollectableEvents::SuperBoard;
}  // namespace

void SuperBoardHandler::Awake() {
    BoardHandler::Awake();
    Subscribe(true);
}

void SuperBoardHandler::OnDestroy() {
    Subscribe(false);
    BoardHandler::OnDestroy();
}

void SuperBoardHandler::Subscribe(const bool add) {
    // Bound through the base method, which is virtual, so the message reaches the override below.
    const auto equipped = Callback<>::Bind<&BoardHandler::OnBoardEquipped>(this);
    const auto pickup = Callback<Collectable*>::Bind<&SuperBoardHandler::UseBoard>(this);
    Messenger::SetListening(add, PowerUpEvents::SuperBoardEquipped, equipped);
    Messenger::SetListening(add, kSuperBoardPickup, pickup);
}

void SuperBoardHandler::UseBoard(Collectable* collectable) {
    ZorvikCharacter* const runner = m_character.Get();
    PowerupGrabEffect* const effect = runner ? PowerupHandler::GrabEffectOf(runner->gameObject()) : nullptr;
    if (collectable) gameObject().world().Destroy(&collectable->gameObject());
    if (effect) effect->Play();
    // A dead or absent runner still uses up the pickup, but no board is equipped.
    if (!runner || runner->isDead()) return;
    // A worn super board is left on, so a second pickup goes straight to the broadcast; a board of
    // another type has to come off before the new one is equipped.
    if (const Board* const worn = boardInstance(gameObject().world()); worn && worn->boardType() != BoardType::SuperBoard) {
        if (CommonBoardHandler* const common = GetComponent<CommonBoardHandler>()) common->UnequipBoard();
    }
    Messenger::Broadcast<>(PowerUpEvents::SuperBoardEquipped);
}

void SuperBoardHandler::OnBoardEquipped() {
    const PrefabManager* const registry = prefabList();
    EquipBoard(registry ? registry->GetBoard(BoardType::SuperBoard) : nullptr);
    Messenger::Broadcast<CollectableType, float>(TovoEvent::CollectableEvents::CollectableTimerSet,
                                                 CollectableType::SuperBoard, boardTime());
    BoardHandler::OnBoardEquipped();
}

void SuperBoardHandler::OnCharacterGrounded(engine::GameObject* floor) {
    if (ObstacleController* const obstacle = DeadlyFloor(floor)) m_reposition = StartCoroutine(Reposition(obstacle, false));
}

}  // namespace ZK

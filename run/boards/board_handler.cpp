/*
 * Runs the timed period in which a board takes the runner's hits. OnBoardEquipped sets the time
 * and starts Countdown; WearBoard subscribes to the collision and landing messages and hangs a
 * copy of the board on the runner; UnequipBoard ends the period, called by the countdown, by a hit
 * that costs the board or after a deadly landing. The worn board sits in a slot shared by the
 * world's handlers, while the time, the active flag and the subscription belong to each handler.
 */
#include "run/boards/board_handler.h"

#include "character/effects/smoke_curtain.h"
#include "engine/core/format_text.h"
#include "engine/core/log.h"
#include "engine/core/scene_service.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "run/boards/board.h"
#include "run/boards/boards_texts.h"
#include "run/runner/zorvik_character.h"
#include "track/obstacles/obstacle_controller.h"
#include "track/path/path_controller.h"
#include "track/registry/prefab_manager.h"

namespace ZK {

namespace {
constexpr auto kTimerSet = TovoEvent::CollectableEvents::CollectableTimerSet;

// Returns the slot itself, so assigning to the result changes the worn board for the whole world.
engine::Ref<Board>& SharedBoard(engine::World& world) { return engine::SceneService<Board>::SlotOf(world).instance; }
}  // namespace

void BoardHandler::Describe(engine::TypeBuilder<BoardHandler>& type) {
    type.Field("m_boardTime", &BoardHandler::m_boardTime)
        .Field("m_obstacleDestroyRadius", &BoardHandler::m_obstacleDestroyRadius)
        .Field("m_prefabList", &BoardHandler::m_prefabList);
}

Board* BoardHandler::boardInstance(engine::World& world) { return SharedBoard(world).Get(); }

void BoardHandler::Initialize(const float boardTime, const float obstacleDestroyRadius, PrefabManager* prefabList) {
    m_boardTime = boardTime;
    m_obstacleDestroyRadius = obstacleDestroyRadius;
    m_prefabList = prefabList;
}

bool BoardHandler::isBoardEquipped() const { return boardInstance(gameObject().world()) != nullptr; }

void BoardHandler::Awake() {
    // Looked up on the handler's own object. Without a runner there, WearBoard hangs no board and
    // DeadlyFloor finds nothing.
    m_character = GetComponent<ZorvikCharacter>();
    m_clearMask = engine::Layers::GetMask(BoardsTexts::kObstacleLayer, BoardsTexts::kDefaultLayer);
}

void BoardHandler::OnDestroy() { ListenToHits(false); }

void BoardHandler::ListenToHits(const bool listen) {
    // WearBoard can ask again in a period that runs without a board; the flag keeps the handlers
    // from being added twice.
    if (listen == m_listensToHits) return;
    m_listensToHits = listen;
    // Bound to the virtual operations: the kind's own handlers run.
    using Hit = Callback<engine::Collision>;
    const auto front = Hit::Bind<&BoardHandler::OnCharacterFrontCollision>(this);
    const auto side = Hit::Bind<&BoardHandler::OnCharacterSideCollision>(this);
    const auto grounded = Callback<engine::GameObject*>::Bind<&BoardHandler::OnCharacterGrounded>(this);
    using Collisions = TovoEvent::CollisionEvents;
    constexpr auto kGrounded = TovoEvent::CharacterEvents::Grounded;
    Messenger::SetListening(listen, Collisions::Front, front);
    Messenger::SetListening(listen, Collisions::Side, side);
    Messenger::SetListening(listen, kGrounded, grounded);
}

void BoardHandler::OnBoardEquipped() {
    m_isActive = true;
    m_remainingTime = m_boardTime;
    // A refill only resets the time that the running routine reads; a second routine would
    // subtract each frame's time twice. With a board time of 10 and 4 left, the period has 10
    // again.
    if (!m_countdown.IsRunning()) m_countdown = StartCoroutine(Countdown());
}

engine::Routine BoardHandler::Countdown() {
    while (m_remainingTime > 0.0f) {
        co_await engine::WaitForNextFrame();
        // Subtracted after the wait, then tested: 0.03 left with frames of 0.02 becomes 0.01, then
        // -0.01, and the period ends in the second frame.
        m_remainingTime -= engine::Time::deltaTime();
    }
    UnequipBoard();
}

void BoardHandler::WearBoard(const engine::GameObject* boardPrefab) {
    if (isBoardEquipped()) return;
    // Done before the copy is made, so this handler receives the hits even when the template is
    // missing or does not attach.
    ListenToHits(true);
    ZorvikCharacter* const runner = m_character.Get();
    engine::World& world = gameObject().world();
    // A copy exists only when runner and template do; the later uses of boardPrefab->name() and
    // runner->armature() rely on that.
    engine::GameObject* const copy = runner && boardPrefab ? world.Instantiate(*boardPrefab) : nullptr;
    if (!copy) return;
    Board* const board = copy->GetComponent<Board>();
    ZK::Attachment::CharacterAttachment* const attachment = board ? board->characterAttachment() : nullptr;
    if (!attachment) engine::Log::Warning(engine::FormatText(BoardsTexts::kBoardNotWorn, {boardPrefab->name()}));
    // A copy that is no board, or that does not attach, is not worn; the period runs on without one.
    if (!attachment || !attachment->Attach(runner->armature())) {
        world.Destroy(copy);
        return;
    }
    // Stored last, after attaching succeeded, so isBoardEquipped does not report a board that was
    // refused.
    SharedBoard(world) = board;
}

void BoardHandler::UnequipBoard() {
    if (!m_isActive) return;
    // Cleared before any message goes out: a BoardOver listener that calls UnequipBoard again
    // returns at the check above, and the end is not announced twice.
    m_isActive = false;
    m_remainingTime = 0.0f;
    engine::World& world = gameObject().world();
    if (Board* const board = SharedBoard(world).Get()) {
        // Destroyed also when it was no longer hung: a board left behind would still count as worn.
        const ZorvikCharacter* const runner = m_character.Get();
        if (ZK::Attachment::CharacterAttachment* const attachment = board->characterAttachment()) {
            attachment->Dettach(runner ? runner->armature() : nullptr);
        }
        world.Destroy(&board->gameObject());
    }
    SharedBoard(world) = nullptr;
    // Also without a worn board: the rules listen to the hits again only after BoardOver.
    ListenToHits(false);
    Messenger::Broadcast<>(TovoEvent::PowerUpEvents::BoardOver);
    // Stops the waiting countdown when a hit or a landing ended the period early. Countdown itself
    // also gets here, as its last step.
    ExtensionMethods::StopCoroutineSafe(*this, m_countdown);
    // The message that CommonBoardHandler::OnBoardEquipped sends with the full board time, here
    // with zero.
    Messenger::Broadcast<CollectableType, float>(kTimerSet, powerUpType(), 0.0f);
}

void BoardHandler::AbsorbHit(const engine::Collision& collision, const bool loseBoard) {
    engine::Collider* const collider = collision.collider.Get();
    ObstacleController* const obstacle = collider ? collider->gameObject().GetComponentInParent<ObstacleController>() : nullptr;
    if (!obstacle) return;
    // Held as a reference that can read as empty, because listeners to the messages below may
    // destroy the obstacle; it is tested again before use.
    const engine::Ref<ObstacleController> hit = obstacle;
    SmokeCurtain::Instance().Play(obstacle->transform().position());
    if (loseBoard) UnequipBoard();
    Messenger::Broadcast<engine::Collision>(TovoEvent::PowerUpEvents::BoardCollision, collision);
    if (!hit) return;
    if (hit->indestructible()) {
        PutRunnerBack(*hit);
    } else {
        DeleteObstacles();
    }
}

void BoardHandler::PutRunnerBack(const ObstacleController& obstacle) const {
    ZorvikCharacter* const runner = m_character.Get();
    if (!runner || !runner->motor()) return;
    const engine::Vector3 spot = obstacle.GetRespawnPosition(runner->transform().position());
    runner->transform().SetPosition(spot);
    // The distance along the path is taken from the same spot as the position; without this step
    // the runner would keep the distance from before the move. The lane is chosen last, from the
    // new place.
    if (const PathController* const path = PathController::Instance()) runner->SetCurrentDistance(path->GetDistance(spot));
    runner->MoveToNearestLane();
}

void BoardHandler::DeleteObstacles() {
    engine::World& world = gameObject().world();
    engine::Physics::Current().OverlapSphere(transform().position(), m_obstacleDestroyRadius, m_overlaps, m_clearMask,
                                             engine::QueryTriggerInteraction::Ignore);
    for (engine::Collider* const collider : m_overlaps) {
        // The collider may sit on a child object, so the obstacle is looked for upwards and then
        // destroyed as a whole.
        ObstacleController* const obstacle = collider->gameObject().GetComponentInParent<ObstacleController>();
        if (obstacle && !obstacle->indestructible()) world.Destroy(&obstacle->gameObject());
    }
    // Drops raw pointers whose obstacles were just destroyed; the vector keeps its memory for the
    // next call.
    m_overlaps.clear();
}

ObstacleController* BoardHandler::DeadlyFloor(engine::GameObject* floor) const {
    const ZorvikCharacter* const runner = m_character.Get();
    // A dead runner is not put back, so a deadly floor no longer counts for it.
    if (!floor || !runner || runner->isDead()) return nullptr;
    ObstacleController* const obstacle = floor->GetComponentInParent<ObstacleController>();
    return obstacle && obstacle->killOnWalkOver() ? obstacle : nullptr;
}

void BoardHandler::OnCharacterGrounded(engine::GameObject* floor) {
    ObstacleController* const obstacle = DeadlyFloor(floor);
    // Further landings are ignored while a repositioning waits for its frame.
    if (!obstacle || m_reposition.IsRunning()) return;
    m_reposition = StartCoroutine(Reposition(obstacle, true));
}

// The reference is taken by value because the routine outlives the call that started it, and the
// obstacle may be gone after the wait.
engine::Routine BoardHandler::Reposition(const engine::Ref<ObstacleController> obstacle, const bool endBoard) {
    co_await engine::WaitForNextFrame();
    if (const ObstacleController* const floor = obstacle.Get()) PutRunnerBack(*floor);
    // Comes after the move, so the smoke shows where the runner now stands; it plays even when the
    // obstacle has vanished.
    if (const ZorvikCharacter* const runner = m_character.Get()) SmokeCurtain::Instance().Play(runner->transform().position());
    if (endBoard) UnequipBoard();
    // Lets the next deadly landing start a routine. The wait at the top ensures that
    // OnCharacterGrounded has stored the handle before it is reset here.
    m_reposition = engine::Coroutine();
}

}  // namespace ZK

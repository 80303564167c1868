// What the items do: the head entering an item's cell, the lightning strike, the ice tint,
// the bomb blast with its chain, the moving ticket's flight and the prizes of a run.
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "economy/inventory/tovo_inventory.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/camera/camera_shaker.h"
#include "minigame/character/character_controller.h"
#include "minigame/character/follower.h"
#include "minigame/character/prefab_list.h"
#include "minigame/items/bomb_controller.h"
#include "minigame/items/collectable_random.h"
#include "minigame/items/move_and_give_cash.h"
#include "minigame/items/text_fade_effect.h"
#include "minigame/minigame_texts.h"
#include "minigame/scene/game_manager.h"
#include "minigame/sound/sound_manager.h"
#include "minigame/state/game.h"

namespace Zorvik::MiniGame {

namespace {
// Lightning and ice items outlive their cleared cell by this delay; a random collectable or a
// ticket is destroyed without one.
constexpr double kItemDestroyDelay = 0.15;
constexpr double kStruckDestroyDelay = 1.0;
constexpr double kFallenTicketLife = 5.0;
constexpr double kSparkleLife = 8.0;
constexpr int kSparkledNodes = 6;
constexpr float kIceTintTime = 3.0f;
// IceTint repaints once this much time has gathered instead of on every frame, so a 3 second tint
// takes about 15 repaints.
constexpr float kIceTintStep = 0.2f;
constexpr float kIceSlowDownSteps = 3.0f;
constexpr int kGrabSoundFirst = 3;
constexpr int kGrabSoundEnd = 5;
constexpr float kBlastForce = 400.0f;
constexpr float kBlastRadius = 13.0f;
constexpr int kTicketMiddle = 8;
constexpr float kCoinMinDelay = 0.5f;
constexpr float kCoinMaxDelay = 1.5f;
constexpr float kCoinFlightTime = 0.5f;
constexpr float kTextDelay = 1.0f;
constexpr float kTextDuration = 2.0f;
const engine::Vector3 kCoinTarget{-3.37f, 9.5f, 5.4f};
const engine::Vector3 kTextOffset{0.0f, 2.0f, 0.0f};
const engine::Color kStruckGrey{0.5f, 0.5f, 0.5f, 1.0f};
const engine::Color kIceTint{0.4f, 1.0f, 1.0f, 1.0f};

struct ShakeSpec {
    float duration;
    float magnitude;
    float speed;
};
constexpr ShakeSpec kLightningShake{0.25f, 0.35f, 25.0f};
constexpr ShakeSpec kBlastShake{0.6f, 0.5f, 25.0f};

void PlayGrabSound() {
    if (SoundManager* const sound = SoundManager::instance()) sound->PlayUI(engine::Random::Range(kGrabSoundFirst, kGrabSoundEnd));
}

// Facing away from `from` on the board's plane; unturned when the two coincide.
engine::Quaternion AwayFrom(const engine::Vector3& at, const engine::Vector3& from) {
    // The height difference is dropped before the length test, so two points directly above each
    // other count as coinciding; their zero vector could not be normalised.
    engine::Vector3 away = at - from;
    away.y = 0.0f;
    return glm::length(away) > 1e-5f ? engine::Quat::LookRotation(glm::normalize(away)) : engine::Quat::identity;
}

}  // namespace

int Game::CollectedQuantity(const CollectableType type) const {
    // A type with no entry in the list counts as zero, so callers need no check of their own.
    const auto found = std::ranges::find(m_collectableGrabbed, type, &CollectableInfo::collectableType);
    return found == m_collectableGrabbed.end() ? 0 : found->quantity;
}

void Game::Shake(const float duration, const float magnitude, const float speed) const {
    const GameManager* const manager = GameManager::Instance();
    // The shaker is looked up on the object that carries the camera animator; without a manager, a
    // camera or a shaker the call does nothing.
    const CameraAnimator* const camera = manager ? manager->cameraAnimator() : nullptr;
    if (auto* const shaker = camera ? camera->gameObject().GetComponent<CameraShaker>() : nullptr) {
        shaker->ShakeCamera(duration, magnitude, speed);
    }
}

void Game::FlyingCoin(const engine::Vector3& from) const {
    const PrefabList* const prefabs = PrefabList::instance();
    const engine::Quaternion yaw = engine::Quat::Euler(0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f);
    engine::GameObject* const coin = prefabs ? Place(prefabs->GetCoin(kFlyingCoin), from, yaw) : nullptr;
    if (auto* const flight = coin ? coin->GetComponent<MoveAndGiveCash>() : nullptr) {
        flight->VuelaFelizHijoMio(kCoinTarget, engine::Random::Range(kCoinMinDelay, kCoinMaxDelay), kCoinFlightTime, 1);
    }
}

void Game::Debris(const engine::Vector3& at, const engine::Vector3& from) const {
    if (const PrefabList* const prefabs = PrefabList::instance()) Place(prefabs->GetEffect(kDebris), at, AwayFrom(at, from));
}

// The object itself stays in the world. Callers fetch or destroy it before calling this, since
// afterwards the cell no longer leads to it.
void Game::ClearCell(const int x, const int y) { m_gameMatrix[x][y] = {GameObjectCode::Empty, nullptr}; }

// The flag goes up at once while SetGameOver follows after a delay, so effects can still play and
// OnBombExplosion already sees the run as over. Suicide takes a slower route and sets the flag
// when no node is left.
void Game::EndRunNow() {
    m_gameOver = true;
    RemoveArrow();
    ChangeState(GameState::PreGameOver);
    Invoke(&Game::SetGameOver, kGameOverDelay);
}

// Called by MoveSnake after the snake has moved, so position() is the cell just entered; food goes
// to EatFood instead. Codes without a case, such as a bomb, leave the cell as it is.
void Game::CheckConsumable() {
    const PositionVector cell = m_theSnake->position();
    GameMatrixData& data = m_gameMatrix[cell.x][cell.y];
    // Taken before the switch because data refers to the cell itself: once ClearCell has run,
    // data.gameObject is empty.
    engine::GameObject* const item = data.gameObject.Get();
    engine::World& world = gameObject().world();
    switch (data.code) {
        case GameObjectCode::CollectableRandom: {
            ClearCell(cell.x, cell.y);
            const CollectableRandom* const kind = item ? item->GetComponent<CollectableRandom>() : nullptr;
            // A missing object or component counts as a premium coin. The quantity rises only if
            // the list has an entry for the type, but the grab count below rises either way.
            const CollectableType type = kind ? kind->collectableType : CollectableType::premiumCoin;
            const auto entry = std::ranges::find(m_collectableGrabbed, type, &CollectableInfo::collectableType);
            if (entry != m_collectableGrabbed.end()) {
                ++entry->quantity;
                if (auto& event = OnCollectableUpdated(); !event.empty()) event.Raise(type, entry->quantity);
            }
            if (item) world.Destroy(item);
            PlayGrabSound();
            ++m_itemGrabbedCount[kCollectableCount];
            return;
        }
        case GameObjectCode::Lightning:
            ClearCell(cell.x, cell.y);
            if (item) world.Destroy(item, kItemDestroyDelay);
            LightningStrike();
            return;
        case GameObjectCode::MovingTicket: {
            ClearCell(cell.x, cell.y);
            // MoveSnake calls UpdateGraphics right after this, and that tries to move the ticket
            // while a position is set; the reset stops it from looking up the cleared cell.
            m_movingCashPos.reset();
            if (item) world.Destroy(item);
            PlayGrabSound();
            ++m_itemGrabbedCount[kTicketCount];
            const auto entry = std::ranges::find(m_collectableGrabbed, CollectableType::ticketRandom, &CollectableInfo::collectableType);
            if (entry != m_collectableGrabbed.end()) ++entry->quantity;
            return;
        }
        case GameObjectCode::Ice:
            ClearCell(cell.x, cell.y);
            if (item) world.Destroy(item, kItemDestroyDelay);
            if (SoundManager* const sound = SoundManager::instance()) sound->PlayIce();
            // A second ice item replaces the running tint; two routines at once would write
            // different colours to the same renderers.
            StopRoutine(m_iceRoutine);
            m_iceRoutine = StartCoroutine(IceTint(kIceTintTime));
            // The upper clamp means that ice can at most bring the snake back to its starting
            // pace.
            m_moveRate = std::clamp(m_moveRate + kIceSlowDownSteps * m_moveIncrement, m_minMoveRate, m_startMoveRate);
            ++m_itemGrabbedCount[kIceCount];
            return;
        default:
            return;
    }
}

// Takes the last character of the snake. When the head is the only one left, the run is ended
// first, yet the strike, its text and its coin are still created during the delay before
// SetGameOver.
void Game::LightningStrike() {
    if (m_theSnake->NodeCount() <= 1) EndRunNow();
    const int tailIndex = m_theSnake->NodeCount() - 1;
    SnakeNode& tail = *m_theSnake->GetNode(tailIndex);
    KillCharacter(tail);
    if (CharacterController* const character = tail.characterController()) character->SetMaterialColor(kStruckGrey);
    engine::GameObject* const object = tail.gameObject();
    // Kept as values because the effects are placed after the character's destruction has been
    // ordered. A node without an object falls back to its grid position.
    const engine::Vector3 at = object ? object->transform().position() : tail.horizontalPosition();
    const engine::Quaternion turn = object ? object->transform().rotation() : engine::Quat::identity;
    if (object) gameObject().world().Destroy(object, kStruckDestroyDelay);
    const PrefabList* const prefabs = PrefabList::instance();
    if (engine::GameObject* const strike = prefabs ? Place(prefabs->GetEffect(kLightningStrike), at, turn) : nullptr) {
        m_toDestroy.emplace_back(strike);
    }
    if (SoundManager* const sound = SoundManager::instance()) sound->PlayLightning();
    Shake(kLightningShake.duration, kLightningShake.magnitude, kLightningShake.speed);
    engine::GameObject* const text = prefabs ? Place(prefabs->GetEffect(kFloatingText), at, engine::Quat::identity) : nullptr;
    if (auto* const fade = text ? text->GetComponent<TextFadeEffect>() : nullptr) {
        fade->ShowText(MiniGameTexts::kLightningText, kTextDelay, kTextDuration, kTextOffset, true);
    }
    FlyingCoin(at);
    // Deleted only now because tail refers to this node and is read throughout the steps above.
    m_theSnake->DeleteNode(tailIndex);
    ++m_lightningKills;
    ++m_itemGrabbedCount[kLightningCount];
}

// The renderers are collected once at the start, so a character that joins later is not tinted.
// The duration must be above zero, since the elapsed time is divided by it.
engine::Routine Game::IceTint(const float duration) {
    std::vector<engine::Ref<engine::MeshRenderer>> renderers;
    const PrefabList* const prefabs = PrefabList::instance();
    const engine::GameObject* const sparkle = prefabs ? prefabs->GetEffect(kIceSparkle) : nullptr;
    for (int i = 0; i < m_theSnake->NodeCount(); ++i) {
        SnakeNode& node = *m_theSnake->GetNode(i);
        if (CharacterController* const character = node.characterController()) {
            const auto& found = character->meshRenderer();
            renderers.insert(renderers.end(), found.begin(), found.end());
        }
        engine::GameObject* const object = node.gameObject();
        // Only the first six nodes get sparkles, but the loop goes on so that the renderers of
        // later nodes are collected too.
        if (i >= kSparkledNodes || !sparkle || !object) continue;
        engine::GameObject* const attached = gameObject().world().Instantiate(*sparkle, &object->transform());
        gameObject().world().Destroy(attached, kSparkleLife);
    }
    float elapsed = 0.0f;
    // Starting at a full step makes the first pass paint at once instead of 0.2 seconds later.
    float sinceUpdate = kIceTintStep;
    while (true) {
        if (sinceUpdate >= kIceTintStep) {
            sinceUpdate = 0.0f;
            // With a duration of 3, an elapsed time of 1.5 gives t = 0.5 and a red of 0.7, halfway
            // from the tint's 0.4 to white's 1.
            const float t = std::min(elapsed / duration, 1.0f);
            const engine::Color color = engine::Color::Lerp(kIceTint, engine::Color::white(), t);
            for (const engine::Ref<engine::MeshRenderer>& renderer : renderers) {
                if (renderer) renderer->material().color = color;
            }
            // Tested after painting, so a tint that runs its full time leaves the renderers white.
            if (t >= 1.0f || !RunActive()) co_return;
        }
        co_await engine::WaitForNextFrame();
        elapsed += engine::Time::deltaTime();
        sinceUpdate += engine::Time::deltaTime();
    }
}

// Clears the bomb, kills the characters around it, then hands the surrounding cells to
// BlastNeighbours. A repeated call for the same cell returns at once, because the first one
// removed the bomb code.
void Game::OnBombExplosion(const int x, const int y) {
    if (!InsideBoard(x, y) || m_gameMatrix[x][y].code != GameObjectCode::Bomb) return;
    engine::GameObject* const bomb = m_gameMatrix[x][y].gameObject.Get();
    ClearCell(x, y);
    const engine::Vector3 blast(static_cast<float>(x), 0.0f, static_cast<float>(y));
    const PrefabList* const prefabs = PrefabList::instance();
    if (engine::GameObject* const effect = prefabs ? Place(prefabs->GetEffect(kBombBlast), blast, engine::Quat::identity) : nullptr) {
        m_toDestroy.emplace_back(effect);
    }
    if (bomb) gameObject().world().Destroy(bomb);
    Shake(kBlastShake.duration, kBlastShake.magnitude, kBlastShake.speed);
    bool hit = false;
    // Once the run is over its dead characters stay in the snake: a later blast leaves them be,
    // or it would end the run (and pay its prizes) again.
    const bool snakeInPlay = m_theSnake && !m_gameOver;
    // Runs from tail to head because KillByBlast deletes nodes: removing index 5 leaves 4 to 0 in
    // place. The head comes last, so m_gameOver is raised after the other hits are done.
    for (int i = snakeInPlay ? m_theSnake->NodeCount() - 1 : -1; i >= 0; --i) {
        const PositionVector cell = m_theSnake->GetNode(i)->position();
        // A bomb at (5, 5) reaches x and y from 4 to 6, diagonals included.
        if (std::abs(cell.x - x) > 1 || std::abs(cell.y - y) > 1) continue;
        KillByBlast(i, blast);
        hit = true;
    }
    // The survivors' fate depends on the head. If it lives, characters still waiting to join are
    // marked as joined and stop bouncing. If it was hit, the rest die and are thrown outward, yet
    // keep their nodes.
    if (hit) {
        for (int i = 0; i < m_theSnake->NodeCount(); ++i) {
            SnakeNode& node = *m_theSnake->GetNode(i);
            engine::GameObject* const object = node.gameObject();
            if (!m_gameOver) {
                if (node.initialized()) continue;
                node.SetInitialized(true);
                if (Follower* const follower = object ? object->GetComponent<Follower>() : nullptr) follower->StopBounce();
                continue;
            }
            KillCharacter(node);
            if (!object) continue;
            // ReleaseBody has to come first, since a kinematic or frozen body would not respond to
            // the force.
            if (engine::Rigidbody* const body = ReleaseBody(*object)) body->AddExplosionForce(kBlastForce, blast, kBlastRadius);
            m_toDestroy.emplace_back(object);
        }
    }
    BlastNeighbours(x, y);
}

void Game::KillByBlast(const int index, const engine::Vector3& blast) {
    // Ends the run without going through Suicide, so the caller finds m_gameOver set when it turns
    // to the rest of the snake.
    if (index == 0) EndRunNow();
    SnakeNode& node = *m_theSnake->GetNode(index);
    if (engine::GameObject* const object = node.gameObject()) {
        const engine::Vector3 at = object->transform().position();
        Debris(at, blast);
        FlyingCoin(at);
        gameObject().world().Destroy(object);
    }
    m_theSnake->DeleteNode(index);
    ++m_bombKills;
}

void Game::BlastNeighbours(const int x, const int y) {
    const engine::Vector3 blast(static_cast<float>(x), 0.0f, static_cast<float>(y));
    for (int nx = x - 1; nx <= x + 1; ++nx) {
        for (int ny = y - 1; ny <= y + 1; ++ny) {
            // Cells below 1 or above kLastCell are skipped, so the blast leaves the outer rows and
            // columns untouched.
            if ((nx == x && ny == y) || nx < 1 || ny < 1 || nx > kLastCell || ny > kLastCell) continue;
            GameMatrixData& data = m_gameMatrix[nx][ny];
            switch (data.code) {
                case GameObjectCode::Empty:
                case GameObjectCode::Obstacle:
                case GameObjectCode::Limit: continue;
                case GameObjectCode::Bomb:
                    // A neighbouring bomb is only flagged and keeps its cell: OnBombExplosion
                    // turns away a cell that no longer holds a bomb, so clearing it here would
                    // break the chain.
                    if (auto* const bomb = data.gameObject ? data.gameObject->GetComponent<BombController>() : nullptr) bomb->exploded = true;
                    continue;
                // This break leaves just the switch, so the object is still destroyed and its cell
                // cleared below, whereas the continue cases skip both.
                case GameObjectCode::Food: Invoke(&Game::SpawnFood, kFoodAfterBlast); break;
                case GameObjectCode::MovingTicket: m_movingCashPos.reset(); break;
                default: break;
            }
            if (data.gameObject) gameObject().world().Destroy(data.gameObject.Get());
            ClearCell(nx, ny);
            Debris(CellPosition({nx, ny}), blast);
        }
    }
}

// Picks where the ticket at t goes, given the head at h. With both gaps at 2 or more it wanders at
// random; otherwise it flees, and lowX and lowY point toward the middle of the board when a gap is
// zero.
Direction Game::ChooseTicketDirection(const PositionVector& t, const PositionVector& h) const {
    const int dx = t.x - h.x;
    const int dy = t.y - h.y;
    if (std::abs(dx) >= 2 && std::abs(dy) >= 2) {
        constexpr Direction kRandom[] = {Direction::Up, Direction::Down, Direction::Left, Direction::Right};
        // The draw must stay within 1 to 4, because the subtraction turns it into an index of a
        // four-entry array.
        return kRandom[engine::Random::Range(1, 5) - 1];
    }
    const Direction lowY = t.y < kTicketMiddle ? Direction::Up : Direction::Down;
    const Direction lowX = t.x < kTicketMiddle ? Direction::Right : Direction::Left;
    // Ticket (9, 5) and head (6, 5) give dx = 3 and dy = 0, so the ticket leaves the head's row: 5
    // is below 8, hence Up. With the head at (6, 4), Up is tried first and Right is the fallback.
    if (dx > dy) {
        if (dy == 0) return lowY;
        const Direction tried = dy > 0 ? Direction::Up : Direction::Down;
        if (CanTicketMove(tried, t)) return tried;
        return dx > 0 ? Direction::Right : dx < 0 ? Direction::Left : lowX;
    }
    if (dx == 0) return lowX;
    const Direction tried = dx > 0 ? Direction::Right : Direction::Left;
    if (CanTicketMove(tried, t)) return tried;
    // The fallback is returned untested; MoveTicket checks the target cell itself and leaves the
    // ticket in place if it is taken.
    return dy > 0 ? Direction::Up : dy < 0 ? Direction::Down : lowY;
}

// Looser than MoveTicket's own test: a cell with food or another item passes here, and MoveTicket
// then keeps the ticket still for this step.
bool Game::CanTicketMove(const Direction direction, const PositionVector& from) const {
    const PositionVector step = StepOf(direction);
    const int x = from.x + step.x;
    const int y = from.y + step.y;
    if (!InsideBoard(x, y) || m_gameMatrix[x][y].code == GameObjectCode::Obstacle) return false;
    if (IsBorder(x, y) && !m_movingCashCanSuicide) return false;
    return !CheckSnakePosition(x, y);
}

void Game::MoveTicket() {
    if (!m_movingCashPos || !m_theSnake) return;
    const PositionVector from = *m_movingCashPos;
    engine::GameObject* const ticket = m_gameMatrix[from.x][from.y].gameObject.Get();
    if (!ticket) return;
    m_movingCashDirection = ChooseTicketDirection(from, m_theSnake->position());
    const PositionVector step = StepOf(m_movingCashDirection);
    const PositionVector target(from.x + step.x, from.y + step.y);
    if (!InsideBoard(target.x, target.y)) return;
    if (m_gameMatrix[target.x][target.y].code == GameObjectCode::Empty && !CheckSnakePosition(target.x, target.y)) {
        // The old cell is cleared before the new one is filled, and the position follows, so the
        // grid holds the ticket once and m_movingCashPos names that cell.
        ClearCell(from.x, from.y);
        SetCell(target, GameObjectCode::MovingTicket, ticket);
        m_movingCashPos = target;
        if (Follower* const follower = ticket->GetComponent<Follower>()) follower->Move(CellPosition(target), m_moveRate);
        return;
    }
    if (IsBorder(target.x, target.y) && m_movingCashCanSuicide) TicketOffEdge(m_movingCashDirection);
}

// Relies on MoveTicket having checked that a position is set and that its cell holds an object.
void Game::TicketOffEdge(const Direction direction) {
    const PositionVector from = *m_movingCashPos;
    engine::GameObject* const ticket = m_gameMatrix[from.x][from.y].gameObject.Get();
    ClearCell(from.x, from.y);
    engine::World& world = gameObject().world();
    // Follower and animator go so that neither steers the ticket against the physics that Throw
    // starts. The ticket's own destruction is delayed, so it is still there to be thrown.
    if (Follower* const follower = ticket->GetComponent<Follower>()) world.Destroy(follower);
    if (engine::Animator* const animator = ticket->GetComponent<engine::Animator>()) world.Destroy(animator);
    world.Destroy(ticket, kFallenTicketLife);
    Throw(*ticket, direction);
    m_movingCashPos.reset();
    if (SoundManager* const sound = SoundManager::instance()) sound->PlayFall();
}

// The tallies are read but not reset, so each call for the same run pays again.
void Game::GivePrizes() {
    using ZK::Store::TovoInventory;
    TovoInventory* const inventory = TovoInventory::Instance();
    if (!inventory) return;
    inventory->AddCurrencyStock(CurrencyType::virtualCoin, static_cast<float>(m_coins));
    const auto give = [inventory](const ConsumableType type, const int quantity) {
        if (quantity == 0) return;
        if (KxLib::Store::Product* const product = inventory->GetConsumableProduct(type)) product->Give(static_cast<float>(quantity));
    };
    for (auto entry = m_collectableGrabbed.rbegin(); entry != m_collectableGrabbed.rend(); ++entry) {
        switch (entry->collectableType) {
            case CollectableType::pickupBox: give(ConsumableType::PickupBox, entry->quantity); break;
            case CollectableType::board: give(ConsumableType::Board, entry->quantity); break;
            case CollectableType::premiumCoin:
                inventory->AddCurrencyStock(CurrencyType::premiumCoin, static_cast<float>(entry->quantity));
                break;
            default: break;
        }
    }
    // Tickets are paid from the grab counter; the list's ticketRandom entry falls to the default
    // case above and is what SetGameOver reports.
    give(ConsumableType::PrizeTicket, m_itemGrabbedCount[kTicketCount]);
}

void Game::LeaveGame() {
    GivePrizes();
    if (GameManager* const manager = GameManager::Instance()) manager->MainMenu();
}

void Game::RestartFromPause() {
    GivePrizes();
    if (GameManager* const manager = GameManager::Instance()) manager->RestartGame();
}

}  // namespace Zorvik::MiniGame

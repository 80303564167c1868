// What appears on the board besides the snake: food, obstacles, consumables, the moving ticket
// and the random collectables, with the timed routines that place them.
#include <algorithm>
#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "minigame/board/free_cell_search.h"
#include "minigame/character/prefab_list.h"
#include "minigame/items/bomb_controller.h"
#include "minigame/minigame_texts.h"
#include "minigame/sound/sound_manager.h"
#include "minigame/state/game.h"

namespace Zorvik::MiniGame {

namespace {
// SpawnObstacle's scan treats kObstacleEnd as exclusive, so x and y run from 2 to 13. Its 4x4 test
// reads two cells below and one above the candidate, which keeps the indices within 0 to 14.
// Moving either bound moves those indices too, and nothing checks them against m_gameMatrix.
constexpr int kObstacleFirst = 2;
constexpr int kObstacleEnd = 14;
constexpr int kObstacleSkippedColumn = 7;
constexpr int kObstacleFurtherTries = 101;
constexpr float kObstacleMinHeight = 20.0f;
constexpr float kObstacleMaxHeight = 25.0f;
constexpr double kPuffLife = 1.0;
constexpr float kArrowHeight = 1.5f;
constexpr int kArrowRateStep = 5;
constexpr int kYawEnd = 359;
// ConsumableRoutine picks ice for r <= iceShare, so a draw meant to leave ice out has to start
// strictly above that share.
constexpr float kIceExclusionMargin = 0.01f;

PositionVector RandomStart() { return {engine::Random::Range(1, maxX), engine::Random::Range(1, maxY)}; }

engine::Quaternion Yaw(const float degrees) { return engine::Quat::Euler(0.0f, degrees, 0.0f); }

engine::Quaternion RandomYaw() { return Yaw(static_cast<float>(engine::Random::Range(0, kYawEnd))); }

// A copy keeps its template's name.
void TakeTemplateName(engine::GameObject* const copy) {
    // "Rock(Clone)" becomes "Rock". A name without the suffix stays as it is, and a null copy is
    // ignored.
    constexpr std::string_view kCopySuffix = "(Clone)";
    if (copy && copy->name().ends_with(kCopySuffix)) copy->SetName(copy->name().substr(0, copy->name().size() - kCopySuffix.size()));
}
}  // namespace

// Callers must use the returned cell and not their start. When the result is empty, each spawner
// here returns before it spends a charge or changes the board.
std::optional<PositionVector> Game::FindFreeCell(const PositionVector start) const {
    return FreeCellSearch::Find(m_gameMatrix, snake(), start);
}

// A null source gives null instead of a copy, so callers can pass a prefab lookup straight in and
// test only the result.
engine::GameObject* Game::Place(const engine::GameObject* const source, const engine::Vector3& position,
                                const engine::Quaternion& rotation) const {
    return source ? gameObject().world().Instantiate(*source, position, rotation) : nullptr;
}

void Game::Puff(const PositionVector& cell) const {
    const PrefabList* const prefabs = PrefabList::instance();
    engine::GameObject* const puff = prefabs ? Place(prefabs->GetEffect(kSpawnPuff), CellPosition(cell), engine::Quat::identity) : nullptr;
    if (puff) gameObject().world().Destroy(puff, kPuffLife);
}

// Overwrites the entry without destroying the object it held and without a bounds check; the
// caller picks a free cell on the board. The object may be null, in which case the code alone
// marks the cell as taken.
void Game::SetCell(const PositionVector& cell, const GameObjectCode code, engine::GameObject* const object) {
    m_gameMatrix[cell.x][cell.y] = {code, object};
}

void Game::RemoveArrow() {
    if (m_charArrowGuide) gameObject().world().Destroy(m_charArrowGuide.Get());
    m_charArrowGuide = nullptr;
}

// The handle is replaced, not destroyed, so an arrow that is still up has to go through
// RemoveArrow first.
void Game::ShowArrow() {
    m_charArrowGuide = PlaceArrowAbove(m_foodPosition);
    m_charArrowGuideRate += kArrowRateStep;
}

void Game::SpawnFood() {
    PositionVector start = RandomStart();
    // A tutorial cell takes precedence over the random start and over the start near the head.
    if (const std::optional<PositionVector> fixed = TutorialFoodCell()) {
        start = *fixed;
    } else if (m_points <= kNearFoodPoints && m_theSnake) {
        // Early food starts its search close to the head, clamped to the board. With a reach of 3,
        // head.x = 1 and maxX = 14, the bounds for x are max(0, -2) = 0 and min(14, 4) = 4.
        const PositionVector head = m_theSnake->position();
        start.x = engine::Random::Range(std::max(0, head.x - kNearFoodReach), std::min(maxX, head.x + kNearFoodReach));
        start.y = engine::Random::Range(std::max(0, head.y - kNearFoodReach), std::min(maxY, head.y + kNearFoodReach));
    }
    const std::optional<PositionVector> cell = FindFreeCell(start);
    // Leaving here keeps the former food position, pick-up time and arrow untouched.
    if (!cell) return;
    PrefabList* const prefabs = PrefabList::instance();
    engine::GameObject* const character = prefabs ? prefabs->GetRandomUsableCharacter(m_lastFoodName) : nullptr;
    // Food is not copied through Place: the character handed out by the prefab list is itself
    // entered in the matrix and moved to the cell below.
    SetCell(*cell, GameObjectCode::Food, character);
    m_foodPosition = CellPosition(*cell);
    if (character) {
        m_lastFoodName = character->name();
        Puff(*cell);
        character->transform().SetPositionAndRotation(m_foodPosition, FacingBackRotation());
    }
    m_lastPickUpTime = engine::Time::time();
    // A guide arrow still up belongs to the previous food position.
    RemoveArrow();
    if (SoundManager* const sound = SoundManager::instance()) sound->PlaySpawning();
}

// Runs the food cycle: normally the next food appears at once, but on a due score a collectable
// may come first and the food follows after kFoodAfterCollectable. That delay applies even if
// SpawnCollectable found no cell.
void Game::AfterFoodEaten() {
    const float r = engine::Random::value();
    const int interval = std::abs(m_intervalSpawnCollectableToFood);
    // The zero test guards the modulo. With an interval of 5, 10 points are due and 12 are not; 0
    // points would also count as due, which m_initializing holds back while it is set.
    const bool due = interval != 0 && m_points % interval == 0;
    if (due && !m_initializing && r <= m_collectableSpawnChange) {
        SpawnCollectable();
        RemoveArrow();
        Invoke(&Game::SpawnFood, kFoodAfterCollectable);
        return;
    }
    SpawnFood();
}

void Game::SpawnObstacle() {
    int x = engine::Random::Range(kObstacleFirst, kObstacleEnd);
    // A draw of 7 is moved to 8, so column 8 comes up twice as often as a first candidate.
    if (x == kObstacleSkippedColumn) x = kObstacleSkippedColumn + 1;
    int y = engine::Random::Range(kObstacleFirst, kObstacleEnd);
    // Demands a whole 4x4 block without board objects or snake, not just the target cell. For (5,
    // 5) it covers columns and rows 3 to 6.
    const auto blockFree = [this](const int cx, const int cy) {
        for (int bx = cx - 2; bx <= cx + 1; ++bx) {
            for (int by = cy - 2; by <= cy + 1; ++by) {
                if (m_gameMatrix[bx][by].code != GameObjectCode::Empty || CheckSnakePosition(bx, by)) return false;
            }
        }
        return true;
    };
    int further = 0;
    while (!blockFree(x, y)) {
        // Skipping the kept-free column uses up one try.
        do {
            // The counter is compared before it is raised, so 101 further steps are allowed and
            // the next one gives up without an obstacle. Steps go right along the row; after x =
            // 13 the scan returns to 2 on the next row, and after y = 13 to row 2. A full tour
            // would take 144 steps, so giving up doesn't prove the board is full.
            if (further++ == kObstacleFurtherTries) return;
            if (++x >= kObstacleEnd) {
                x = kObstacleFirst;
                if (++y >= kObstacleEnd) y = kObstacleFirst;
            }
        } while (x == kObstacleSkippedColumn);
    }
    const PrefabList* const prefabs = PrefabList::instance();
    const float height = engine::Random::Range(kObstacleMinHeight, kObstacleMaxHeight);
    engine::GameObject* const obstacle =
        prefabs ? Place(prefabs->GetRandomObstacle(), {static_cast<float>(x), height, static_cast<float>(y)}, engine::Quat::identity)
                : nullptr;
    TakeTemplateName(obstacle);
    // The matrix entry is made at once, although the object starts 20 to 25 units above the board.
    SetCell({x, y}, GameObjectCode::Obstacle, obstacle);
}

engine::Routine Game::ConsumableRoutine() {
    // The weights are relative and read once, when the routine starts. Ice 1, lightning 1 and bomb
    // 2 give a total of 4, an ice share of 0.25 and a lightning bound of 0.5, so r = 0.4 means
    // lightning and r = 0.7 a bomb.
    const float total = m_iceSpawnChance + m_lightningSpawnChance + m_bombSpawnChance;
    if (total <= 0.0f) {
        engine::Log::Error(std::string(MiniGameTexts::kNoConsumableWeights));
        co_return;
    }
    const float iceShare = m_iceSpawnChance / total;
    const float lightningBound = iceShare + m_lightningSpawnChance / total;
    while (RunActive()) {
        co_await engine::WaitForSeconds(m_consumableSpawnTime);
        // Tested after the wait because the run can end or the charge change meanwhile. A skipped
        // round simply waits again.
        if (m_currentObjectSpawnCharges < 1.0f || !RunActive() || m_tutorialMode) continue;
        // Ice is left out while the move rate is in the upper half of its range. With a start rate
        // of 0.5 and a minimum of 0.3 the limit is 0.4: at 0.45 no ice can come, at 0.35 all three
        // can.
        const bool slowerHalf = m_moveRate >= m_startMoveRate - (m_startMoveRate - m_minMoveRate) / 2.0f;
        const float r = slowerHalf ? engine::Random::Range(iceShare + kIceExclusionMargin, 1.0f) : engine::Random::value();
        SpawnConsumable(r <= iceShare ? kIce : r <= lightningBound ? kLightning : kBomb);
    }
}

void Game::SpawnConsumable(const int index) {
    const PrefabList* const prefabs = PrefabList::instance();
    if (!prefabs || prefabs->consumableCount() == 0) return;
    const std::optional<PositionVector> cell = FindFreeCell(RandomStart());
    if (!cell) return;
    // Paid only once a cell is found, so a full board costs no charge.
    m_currentObjectSpawnCharges -= 1.0f;
    Puff(*cell);
    const engine::Vector3 at = CellPosition(*cell);
    const engine::GameObject* const source = prefabs->GetConsumable(index);
    if (index == kBomb) {
        const engine::Quaternion turn = Yaw(engine::Random::Range(0, 2) == 0 ? 0.0f : 90.0f);
        engine::GameObject* const bomb = Place(source, at, turn);
        SetCell(*cell, GameObjectCode::Bomb, bomb);
        // The bomb receives its own cell and fuse time and joins m_bombList. Unlike ice and
        // lightning, it gets no RemoveByTime routine.
        if (auto* const controller = bomb ? bomb->GetComponent<BombController>() : nullptr) {
            controller->x = cell->x;
            controller->y = cell->y;
            controller->explosionTime = m_bombExplosionTime;
            m_bombList.emplace_back(controller);
        }
        return;
    }
    const bool ice = index == kIce;
    engine::GameObject* const item = Place(source, at, ice ? RandomYaw() : engine::Quat::identity);
    SetCell(*cell, ice ? GameObjectCode::Ice : GameObjectCode::Lightning, item);
    m_timedRoutines.push_back(StartCoroutine(RemoveByTime(*cell, item)));
    ++m_itemSpawnCount[ice ? kIceCount : kLightningCount];
    engine::GameObject* const arrow = Place(prefabs->GetEffect(kArrow), at + engine::Vector3(0.0f, kArrowHeight, 0.0f), engine::Quat::identity);
    if (arrow && item) arrow->transform().SetParent(&item->transform());
}

// The cell is taken by value because the caller's local is gone when the wait ends.
engine::Routine Game::RemoveByTime(const PositionVector cell, const engine::Ref<engine::GameObject> item) {
    co_await engine::WaitForSeconds(m_autoDestroyPowerUpTime);
    GameMatrixData& data = m_gameMatrix[cell.x][cell.y];
    // The item may have been collected and its cell reused during the wait. Only if the cell still
    // holds this very object is it cleared; otherwise a newer object would be wiped.
    if (!item || data.gameObject.Get() != item.Get()) co_return;
    gameObject().world().Destroy(item.Get());
    data = {GameObjectCode::Empty, nullptr};
    Puff(cell);
}

engine::Routine Game::TicketRoutine() {
    while (RunActive()) {
        co_await engine::WaitForSeconds(m_ticketSpawnRate);
        if (m_currentCashSpawnCharges < 1.0f || !RunActive() || m_tutorialMode) continue;
        // m_movingCashPos doubles as the flag for a ticket already on the board, which allows one
        // at a time.
        if (engine::Random::value() < m_ticketSpawnChance && !m_movingCashPos) SpawnMovingTicket();
    }
}

void Game::SpawnMovingTicket() {
    const std::optional<PositionVector> cell = FindFreeCell(RandomStart());
    if (!cell) return;
    m_currentCashSpawnCharges -= 1.0f;
    m_movingCashPos = *cell;
    // Cleared for each new ticket; the Invoke below calls EnableTicketSuicide after the delay.
    m_movingCashCanSuicide = false;
    const PrefabList* const prefabs = PrefabList::instance();
    engine::GameObject* const ticket = prefabs ? Place(prefabs->GetCoin(kTicketCoin), CellPosition(*cell), engine::Quat::identity) : nullptr;
    TakeTemplateName(ticket);
    SetCell(*cell, GameObjectCode::MovingTicket, ticket);
    Invoke(&Game::EnableTicketSuicide, kTicketCanSuicideAfter);
    ++m_itemSpawnCount[kTicketCount];
}

void Game::SpawnCollectable() {
    const std::optional<PositionVector> cell = FindFreeCell(RandomStart());
    if (!cell) return;
    ++m_itemSpawnCount[kCollectableCount];
    // Draws on the same charge as the moving ticket without testing it first, so a collectable can
    // put off the next ticket.
    m_currentCashSpawnCharges -= 1.0f;
    Puff(*cell);
    const PrefabList* const prefabs = PrefabList::instance();
    engine::GameObject* const item = prefabs ? Place(prefabs->GetCollectableRandom(), CellPosition(*cell), RandomYaw()) : nullptr;
    SetCell(*cell, GameObjectCode::CollectableRandom, item);
}

}  // namespace Zorvik::MiniGame

// The snake's moves: direction input, a step, growth, death one character per step, the
// placing of the characters and trail, and the end of the run.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/physics/rigidbody.h"
#include "engine/core/random.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/character/character_controller.h"
#include "minigame/character/follower.h"
#include "minigame/minigame_texts.h"
#include "minigame/scene/game_manager.h"
#include "minigame/sound/sound_list.h"
#include "minigame/sound/sound_manager.h"
#include "minigame/state/game.h"
#include "services/analytics/analytics_event_sender.h"

namespace Zorvik::MiniGame {

namespace {
constexpr float kMinSpin = 45.0f;
constexpr float kMaxSpin = 180.0f;
constexpr float kSideSpin = 45.0f;
constexpr float kShakeDuration = 0.5f;
constexpr float kShakeMagnitude = 0.15f;
constexpr float kShakeSpeed = 30.0f;
constexpr float kTrailFade = 0.75f;

void PlayTurning() {
    if (SoundManager* const sound = SoundManager::instance()) sound->PlayTurning();
}

CameraAnimator* Camera() {
    const GameManager* const manager = GameManager::Instance();
    return manager ? manager->cameraAnimator() : nullptr;
}

Direction LeftOf(const Direction direction) {
    switch (direction) {
        case Direction::Right: return Direction::Up;
        case Direction::Up: return Direction::Left;
        case Direction::Down: return Direction::Right;
        // This serves Left, and also gives Down for a value that is no grid direction.
        default: return Direction::Down;
    }
}

Direction RightOf(const Direction direction) {
    switch (direction) {
        case Direction::Left: return Direction::Up;
        case Direction::Down: return Direction::Left;
        case Direction::Up: return Direction::Right;
        default: return Direction::Down;
    }
}

// A grid heading accepts only the directions across its own axis.
bool OnAxisOf(const Direction heading, const Direction direction) {
    if (IsVertical(heading)) return direction != Direction::Left && direction != Direction::Right;
    if (IsHorizontal(heading)) return direction != Direction::Up && direction != Direction::Down;
    // A heading of None has no axis, so it rules nothing out and the first swipe may go along
    // either one.
    return false;
}

// Whole numbers with halves to even, as the joining check compares them.
float RoundEven(const float value) { return std::nearbyint(value); }
}  // namespace

// While the run is initialising, the tutorial ignores input, whereas a normal run lets
// TrySwipeStart pick the first heading. The result tells OnInGameTouch whether to try the other
// axis.
bool Game::TrySwipe(const Direction direction) {
    if (m_tutorialMode) return !m_initializing && TrySwipeTutorial(direction);
    if (m_initializing) return TrySwipeStart(direction);
    return TrySwipeNormal(direction);
}

// Turns a tap into a swipe by its offset from the head. It reads m_nextDirection rather than the
// current one, so a second tap before the next step is judged against the turn already chosen.
void Game::OnInGameTouch(const engine::Vector3 point) {
    if (m_gameOver || m_suiciding || !m_theSnake || m_theSnake->NodeCount() == 0) return;
    const engine::Vector3 head = m_theSnake->GetNode(0)->horizontalPosition();
    const float dx = point.x - head.x;
    const float dz = point.z - head.z;
    const Direction across = dx >= 0.0f ? Direction::Right : Direction::Left;
    const Direction along = dz >= 0.0f ? Direction::Up : Direction::Down;
    if (IsHorizontal(m_nextDirection)) {
        // Only the offset across the heading counts; a tap too close to the head's line gives no
        // turn.
        if (std::abs(dz) >= kTapThreshold) TrySwipe(along);
    } else if (IsVertical(m_nextDirection)) {
        if (std::abs(dx) >= kTapThreshold) TrySwipe(across);
    } else if (m_nextDirection == Direction::None) {
        // With the head at (5, 5), a tap at (8, 6) gives dx = 3 and dz = 1, so Right is tried
        // first and Up only if Right is refused.
        const bool horizontalFirst = std::abs(dx) > std::abs(dz);
        if (!TrySwipe(horizontalFirst ? across : along)) TrySwipe(horizontalFirst ? along : across);
    }
}

// Keeps up to two turns: while the current and next directions differ, further input goes to
// m_queuedDirection. Heading Right, a swipe Up sets the next direction and a swipe Left after it
// is queued, which together describe a U-turn.
bool Game::TrySwipeNormal(const Direction direction) {
    const bool turnPending = m_currentDirection != m_nextDirection;
    if (direction == Direction::TurnLeft || direction == Direction::TurnRight) {
        const auto turn = direction == Direction::TurnLeft ? LeftOf : RightOf;
        if (turnPending) {
            m_queuedDirection = turn(m_nextDirection);
        } else {
            m_nextDirection = turn(m_currentDirection);
        }
        PlayTurning();
        return true;
    }
    if (direction == Direction::None) return false;
    if (!turnPending) {
        // The reverse is refused along with the heading itself, since turning straight back would
        // lead the head into its own body.
        if (direction == m_currentDirection || OnAxisOf(m_currentDirection, direction)) return false;
        m_nextDirection = direction;
    } else {
        if (direction == m_queuedDirection || OnAxisOf(m_nextDirection, direction)) return false;
        m_queuedDirection = direction;
    }
    PlayTurning();
    return true;
}

bool Game::TrySwipeStart(const Direction direction) {
    if (direction == Direction::Up || direction == Direction::None) return false;
    if (direction == Direction::TurnLeft || direction == Direction::TurnRight) {
        const bool left = direction == Direction::TurnLeft;
        // Turning left from Right, or right from Left, would end at Up, which is refused as a
        // first heading.
        if (m_nextDirection == (left ? Direction::Right : Direction::Left)) return false;
        const Direction turned = m_nextDirection == Direction::Up     ? (left ? Direction::Left : Direction::Right)
                                 : m_nextDirection == Direction::Down ? (left ? Direction::Right : Direction::Left)
                                                                      : Direction::Down;
        m_nextDirection = turned;
        TurnHeadTo(turned);
        PlayTurning();
        return false;
    }
    if (direction == m_nextDirection) return false;
    m_nextDirection = direction;
    if (IsGridDirection(direction)) TurnHeadTo(direction);
    PlayTurning();
    return true;
}

// Rotates the head without moving it: the follower is sent to the place where the object already
// stands, with the new facing as its goal.
void Game::TurnHeadTo(const Direction direction) {
    SnakeNode* const head = m_theSnake ? m_theSnake->GetNode(0) : nullptr;
    engine::GameObject* const object = head ? head->gameObject() : nullptr;
    Follower* const follower = object ? object->GetComponent<Follower>() : nullptr;
    if (!follower) return;
    follower->Move(object->transform().position(), engine::Quat::LookRotation(FacingOf(direction)), m_moveRate);
}

bool Game::CanMove(const int x, const int y) const {
    if (!InsideBoard(x, y)) return false;
    const GameObjectCode code = m_gameMatrix[x][y].code;
    if (code == GameObjectCode::Obstacle || code == GameObjectCode::Limit) return false;
    if (!m_theSnake) return true;
    // The last joined node does not block, because it leaves its cell as the head moves in. With 6
    // nodes, 1 of them not yet joined, blocking is 4, so indices 0 to 3 are tested and node 4 is
    // passed over.
    const int blocking = m_theSnake->NodeCount() - m_theSnake->UninitializedNodeCount() - 1;
    for (int i = 0; i < blocking; ++i) {
        const SnakeNode& node = *m_theSnake->GetNode(i);
        if (node.initialized() && node.position() == PositionVector(x, y)) return false;
    }
    return true;
}

bool Game::CheckSnakePosition(const int x, const int y) const { return m_theSnake && m_theSnake->IsUnder(x, y); }

void Game::MoveSnake(const Direction direction) {
    if (!m_theSnake || !IsGridDirection(direction)) return;
    const PositionVector head = m_theSnake->position();
    const PositionVector step = StepOf(direction);
    const PositionVector target(head.x + step.x, head.y + step.y);
    if (!CanMove(target.x, target.y)) {
        BlockedBy(target);
        return;
    }
    // The move comes first because EatFood and CheckConsumable take the entered cell from the
    // snake's position. Graphics follow last, so they see nodes that were added or removed by that
    // cell.
    m_theSnake->Move(direction);
    if (m_gameMatrix[target.x][target.y].code == GameObjectCode::Food) {
        EatFood();
    } else {
        CheckConsumable();
    }
    UpdateGraphics();
    if (m_tutorialMode) CheckTutorialPosition();
}

void Game::BlockedBy(const PositionVector& target) {
    const GameMatrixData* const cell = InsideBoard(target.x, target.y) ? &m_gameMatrix[target.x][target.y] : nullptr;
    // A target outside the board counts as a limit, so it gets the same cause as a border cell.
    const GameObjectCode code = cell ? cell->code : GameObjectCode::Limit;
    if (code == GameObjectCode::Obstacle) {
        m_deathCause = 1;
        engine::GameObject* const obstacle = cell->gameObject.Get();
        if (auto* const body = obstacle ? obstacle->GetComponent<engine::Rigidbody>() : nullptr) {
            // Frozen so that the head, which Suicide is about to throw forward, cannot push the
            // obstacle away.
            body->SetConstraints(engine::RigidbodyConstraints::FreezeAll);
        }
    } else {
        // Cause 0 is the edge. Cause 3 is the snake's own body, the one reason for CanMove to
        // refuse that is left by now.
        m_deathCause = code == GameObjectCode::Limit ? 0 : 3;
    }
    if (m_tutorialMode) {
        // In the tutorial a blocked step drops both directions and returns before Suicide is
        // reached.
        m_nextDirection = m_queuedDirection = Direction::None;
        TutorialBlocked();
        return;
    }
    Suicide();
    RemoveArrow();
    m_suiciding = true;
    ChangeState(GameState::PreGameOver);
    // The zoom belongs to a fall off the edge; hitting an obstacle or the body gets a shake from
    // Suicide instead.
    if (m_deathCause != 0) return;
    if (CameraAnimator* const camera = Camera()) camera->ZoomSize(kEdgeZoomSize, kEdgeZoomTime, nullptr);
}

void Game::EatFood() {
    const PositionVector cell = m_theSnake->position();
    ++m_points;
    if (CallbackEvent<int>& event = OnCharacterUpdated(); !event.empty()) event.Raise(m_points);
    SetCoins(m_coins + m_coinsNumberByFood);
    // The curve is read at points divided by 100, so 25 points look it up at 0.25. Its value
    // scales how much the rate drops, and a lower rate is a faster snake.
    const float weight = m_speedCurve.Evaluate(static_cast<float>(m_points) / 100.0f);
    m_moveRate = std::clamp(m_moveRate - m_moveIncrement * weight, m_minMoveRate, m_startMoveRate);
    engine::GameObject* const food = m_gameMatrix[cell.x][cell.y].gameObject.Get();
    // The food object is not destroyed: it becomes the body of the new node, and gains the
    // follower that will later pull it along. It bounces where it stands until UpdateGraphics lets
    // it join.
    SnakeNode& grown = m_theSnake->Grow(food);
    if (food) {
        Follower* const follower = food->AddComponent<Follower>();
        follower->SetAnimationCurve(m_animationCurve);
        if (CharacterController* const character = grown.characterController()) character->SetFollower(follower);
        follower->StartBounce();
        if (CharacterController* const character = grown.characterController()) character->PlayGrabbed();
        if (const SoundList* const sounds = food->GetComponent<SoundList>()) sounds->PlaySelected();
    }
    // The food now belongs to the snake, so the cell must let go of it; otherwise the next visit
    // would count it as food again.
    m_gameMatrix[cell.x][cell.y] = {GameObjectCode::Empty, nullptr};
    AddGuide(food);
    if (m_tutorialMode) {
        TutorialFoodEaten();
    } else {
        m_currentObjectSpawnCharges += m_objectChargesPerCollection;
        m_currentCashSpawnCharges += m_ticketChargesPerCollection;
    }
    AfterFoodEaten();
}

// Removing the follower lets physics take over; left in place, it could go on pulling the dead
// character toward its last target.
void Game::KillCharacter(SnakeNode& node) const {
    if (CharacterController* const character = node.characterController()) character->Dead();
    engine::GameObject* const object = node.gameObject();
    if (Follower* const follower = object ? object->GetComponent<Follower>() : nullptr) {
        gameObject().world().Destroy(follower);
    }
}

engine::Rigidbody* Game::ReleaseBody(engine::GameObject& object) {
    auto* const body = object.GetComponent<engine::Rigidbody>();
    if (!body) return nullptr;
    body->SetIsKinematic(false);
    body->SetConstraints(engine::RigidbodyConstraints::None);
    return body;
}

void Game::Throw(engine::GameObject& object, const Direction facing) const {
    // Set before the axes are read below, because the throw goes along the object's own forward
    // direction. Without a grid direction the object keeps its rotation.
    if (IsGridDirection(facing)) object.transform().SetRotation(engine::Quat::LookRotation(FacingOf(facing)));
    engine::Rigidbody* const body = ReleaseBody(object);
    if (!body) return;
    const engine::Transform& place = object.transform();
    const float spin = engine::Random::Range(kMinSpin, kMaxSpin);
    const float yaw = engine::Random::Range(-kSideSpin, kSideSpin);
    const float roll = engine::Random::Range(-kSideSpin, kSideSpin);
    body->SetAngularVelocity(place.right() * spin + place.up() * yaw + place.forward() * roll);
    // The rate is a time per cell, so its inverse is a speed: 0.25 gives 4 units per second. The
    // dead character thus carries on at the snake's pace.
    body->SetVelocity(place.forward() * (1.0f / m_moveRate));
}

// Throws off the current head and removes its node, so the next node leads. Repeated calls use up
// the snake one character at a time, and the call that finds it empty raises m_gameOver and
// schedules SetGameOver.
void Game::Suicide() {
    if (!m_theSnake || m_theSnake->NodeCount() == 0) {
        m_gameOver = true;
        Invoke(&Game::SetGameOver, kGameOverDelay);
        return;
    }
    SnakeNode& head = *m_theSnake->GetNode(0);
    KillCharacter(head);
    SoundManager* const sound = SoundManager::instance();
    if (m_deathCause != 0) {
        Shake(kShakeDuration, kShakeMagnitude, kShakeSpeed);
        if (sound) sound->PlayHit();
    } else if (sound) {
        sound->PlayFall();
    }
    if (engine::GameObject* const object = head.gameObject()) {
        Throw(*object, m_currentDirection);
        m_toDestroy.emplace_back(object);
    }
    m_theSnake->ShrinkHead();
    ++m_suicideKills;
    // Joined characters close up to their nodes, while those still waiting to join are thrown off
    // as well. The loop runs backwards so that DeleteNode does not shift the indices still to be
    // visited.
    for (int i = m_theSnake->NodeCount() - 1; i >= 0; --i) {
        SnakeNode& node = *m_theSnake->GetNode(i);
        engine::GameObject* const object = node.gameObject();
        if (node.initialized()) {
            Follower* const follower = object ? object->GetComponent<Follower>() : nullptr;
            if (follower) follower->Move(node.horizontalPosition(), m_moveRate);
            continue;
        }
        KillCharacter(node);
        if (object) {
            Throw(*object, m_currentDirection);
            m_toDestroy.emplace_back(object);
        }
        m_theSnake->DeleteNode(i);
    }
}

void Game::UpdateGraphics() {
    if (!m_theSnake || m_theSnake->NodeCount() == 0) return;
    SnakeNode& head = *m_theSnake->GetNode(0);
    const engine::Vector3 facing = FacingOf(m_currentDirection);
    const engine::Vector3 lead = IsGridDirection(m_currentDirection) ? facing * kHeadLead : engine::Vector3(0.0f);
    // The ticket moves after the snake has stepped, so it reacts to the head's new cell.
    if (m_movingCashPos) MoveTicket();
    engine::GameObject* const headObject = head.gameObject();
    if (Follower* const follower = headObject ? headObject->GetComponent<Follower>() : nullptr) {
        follower->Move(head.horizontalPosition() + lead, engine::Quat::LookRotation(facing), m_moveRate);
    }
    const int count = m_theSnake->NodeCount();
    for (int i = 1; i < count; ++i) {
        SnakeNode& node = *m_theSnake->GetNode(i);
        engine::GameObject* const object = node.gameObject();
        if (!object) continue;
        const engine::Transform& place = object->transform();
        // The lead shrinks toward the tail: with 4 nodes, node 1 gets 0.75 of kBodyLead and node 3
        // gets 0.25.
        const float share = 1.0f - static_cast<float>(i) / static_cast<float>(count);
        const engine::Vector3 target = node.horizontalPosition() + place.forward() * (kBodyLead * share);
        Follower* const follower = object->GetComponent<Follower>();
        if (!node.initialized()) {
            const engine::Vector3 at = place.position();
            // A new character stays where it was eaten until its node's target rounds to the same
            // cell. Then it counts as joined, stops bouncing and starts to follow.
            if (RoundEven(at.x) != RoundEven(target.x) || RoundEven(at.z) != RoundEven(target.z)) continue;
            node.SetInitialized(true);
            if (follower) follower->StopBounce();
        }
        if (follower) follower->Move(target, m_moveRate);
    }
    UpdateGuides();
}

// Trims surplus guides first, so each remaining index has a node behind it. With no nodes the list
// ends up empty, and the division by count below is not reached.
void Game::UpdateGuides() {
    const int count = m_theSnake->NodeCount();
    while (static_cast<int>(m_guideList.size()) > count) {
        if (engine::SpriteRenderer* const guide = m_guideList.back().Get()) gameObject().world().Destroy(&guide->gameObject());
        m_guideList.pop_back();
    }
    // The numerator grows as the move rate falls, so a faster snake reads further along the
    // gradient.
    const engine::Color color = m_guideColorGradient.Evaluate((m_startMoveRate * kStartRateShare - m_moveRate) / m_minMoveRate);
    for (int i = 0; i < static_cast<int>(m_guideList.size()); ++i) {
        engine::SpriteRenderer* const guide = m_guideList[static_cast<std::size_t>(i)].Get();
        if (!guide) continue;
        const engine::Vector3 cell = m_theSnake->GetNode(i)->horizontalPosition();
        guide->transform().SetPosition(cell);
        // Opacity falls from head to tail: with 4 nodes, guide 0 has alpha 1 and guide 2 has 1 -
        // 0.75 * 0.5 = 0.625.
        const float fade = std::min(static_cast<float>(i) / static_cast<float>(count), 1.0f);
        guide->color = engine::Color(color.r, color.g, color.b, 1.0f - kTrailFade * fade);
    }
}

// Reached through Invoke after a delay, both from EndRunNow and from Suicide, so the last deaths
// can be seen first.
void Game::SetGameOver() {
    StopAllCoroutines();
    // The routines have just been stopped, so their handles are emptied too and nothing later acts
    // on a stale one.
    m_countdown = m_initialisation = m_consumableRoutine = m_ticketRoutine = m_iceRoutine = {};
    m_timedRoutines.clear();
    engine::Time::SetTimeScale(1.0f);
    ChangeState(GameState::GameOver);
    if (CameraAnimator* const camera = Camera()) camera->ResetCamera(kResetCameraTime, nullptr);
    RemoveArrow();
    // Paid before the analytics check, so a run without an analytics sender still gives its
    // prizes.
    GivePrizes();
    AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance();
    if (!analytics) return;
    namespace T = MiniGameTexts;
    // Real time is used because it ignores the time scale; pauses are therefore subtracted by
    // hand, and the fraction of a second is cut off.
    const int times = static_cast<int>(engine::Time::realtimeSinceStartup() - m_timeStartGame - m_timeGamePaused);
    const AnalyticsEventSender::ParameterDictionary parameters{
        {std::string(T::kParamTailLength), m_points},
        {std::string(T::kParamCoins), m_coins},
        {std::string(T::kParamGems), CollectedQuantity(CollectableType::premiumCoin)},
        {std::string(T::kParamBoards), CollectedQuantity(CollectableType::board)},
        {std::string(T::kParamTicketRandom), CollectedQuantity(CollectableType::ticketRandom)},
        {std::string(T::kParamBoxes), CollectedQuantity(CollectableType::pickupBox)},
        {std::string(T::kParamTimes), times},
    };
    analytics->LogEvent(T::kEventFinalized, parameters);
}

}  // namespace Zorvik::MiniGame

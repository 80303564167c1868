#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/service_registry.h"
#include "engine/core/type_registry.h"
#include "engine/math/animation_curve.h"
#include "engine/math/gradient.h"
#include "engine/physics/rigidbody.h"
#include "engine/rendering/sprite_renderer.h"
#include "minigame/board/game_matrix.h"
#include "minigame/board/snake.h"
#include "minigame/items/collectable_type.h"
#include "minigame/state/game_state_manager.h"
#include "services/util/callback_event.h"

namespace Zorvik::MiniGame {

class BombController;
class TutorialAnimationController;

// The rules' events, kept per world so a reloaded scene's counters meet the same events.
struct GameEventsRecord {
    CallbackEvent<int> characterUpdated;
    CallbackEvent<int> coinsUpdated;
    CallbackEvent<CollectableType, int> collectableUpdated;
};

// The snake minigame's rules: the board, the snake and its step loop, direction input, growth,
// death one character per step, the spawners and items, the end of a run with its prizes, and
// the pace that follows the state stack (count-down, pause, the camera's game view).
class Game : public engine::Component {
    ENGINE_COMPONENT_NAMED(Game, "Zorvik.MiniGame.Game")
public:
    // A run's collected quantity of one collectable type.
    struct CollectableInfo {
        CollectableType collectableType = CollectableType::premiumCoin;
        int quantity = 0;
    };

    static constexpr int kStartCounts = 3;
    static constexpr float kCountScale = 2.0f;
    static constexpr double kInitialisationWait = 2.2;
    static constexpr float kGameCameraTime = 2.0f;
    // From this tutorial phase on, an app pause shows the pause panel.
    static constexpr int kTutorialPausePanelPhase = 5;
    static constexpr int kSnakeStartLength = 3;
    static constexpr int kDpadControl = 4;
    static constexpr float kTapThreshold = 0.5f;
    static constexpr float kTutorialChargeShare = 0.33f;
    static constexpr float kStartRateShare = 0.85f;
    static constexpr float kTutorialRateFactor = 1.5f;
    static constexpr int kCoinsNumberByFood = 50;
    static constexpr int kIntervalSpawnCollectableToFood = 1;
    static constexpr double kGameOverDelay = 1.0;
    static constexpr double kFoodAfterCollectable = 2.0;
    static constexpr double kFoodAfterBlast = 0.8;
    static constexpr double kTicketCanSuicideAfter = 10.0;
    static constexpr float kEdgeZoomSize = 11.0f;
    static constexpr float kEdgeZoomTime = 2.0f;
    static constexpr float kResetCameraTime = 2.0f;
    static constexpr float kHeadLead = 0.375f;
    static constexpr float kBodyLead = 0.35f;
    static constexpr int kNearFoodPoints = 4;
    static constexpr int kNearFoodReach = 4;
    // Item counters: [0] lightning, [1] ice, [2] moving tickets, [3] random collectables.
    static constexpr int kLightningCount = 0;
    static constexpr int kIceCount = 1;
    static constexpr int kTicketCount = 2;
    static constexpr int kCollectableCount = 3;
    // Template indices.
    enum Effect { kBombBlast = 0, kLightningStrike = 1, kDebris = 2, kIceSparkle = 3, kSpawnPuff = 4, kArrow = 5, kFloatingText = 6 };
    enum Consumable { kIce = 0, kLightning = 1, kBomb = 2 };
    static constexpr int kTicketCoin = 0;
    static constexpr int kFlyingCoin = 1;

    static void Describe(engine::TypeBuilder<Game>& type);
    static GameEventsRecord& events();
    static CallbackEvent<int>& OnCharacterUpdated() { return events().characterUpdated; }
    static CallbackEvent<int>& OnCoinsUpdated() { return events().coinsUpdated; }
    static CallbackEvent<CollectableType, int>& OnCollectableUpdated() { return events().collectableUpdated; }

    // The one entry of direction input; whether the input was taken.
    bool TrySwipe(Direction direction);
    void OnSwipe(Direction direction) { TrySwipe(direction); }
    // A tap on the board: a turn toward the tapped point across the snake's line.
    void OnInGameTouch(engine::Vector3 point);

    // The guided run's steps for phases 1..13; other values do nothing.
    void AdvanceTutorial(int phase);
    // Waits the game time, then stops time and runs the callback.
    void SetTimeScaleZero(double time, std::function<void()> callback);
    void SetTimeScaleZero();
    void SetTutorialAnimator(TutorialAnimationController* animator);

    // true: the app or the player paused; false: the pause panel resumes.
    void PauseGame(bool isPause);
    // Stops the running count-down, if any.
    void StopCountdown();

    // Board and run.
    void ClearField();
    void InitTable();
    void MoveSnake(Direction direction);
    bool CanMove(int x, int y) const;
    bool CheckSnakePosition(int x, int y) const;
    void Suicide();
    void UpdateGraphics();
    void SetGameOver();

    // Spawns, items and prizes.
    void SpawnFood();
    void SpawnObstacle();
    void SpawnCollectable();
    void SpawnConsumable(int index);
    void SpawnMovingTicket();
    void MoveTicket();
    void CheckConsumable();
    void OnBombExplosion(int x, int y);
    void GivePrizes();
    void LeaveGame();
    void RestartFromPause();
    // The free-cell search from the given start; none when the board has no free cell.
    std::optional<PositionVector> FindFreeCell(PositionVector start) const;

    int coins() const { return m_coins; }
    void SetCoins(int value);
    Snake* snake() { return m_theSnake ? &*m_theSnake : nullptr; }
    const Snake* snake() const { return m_theSnake ? &*m_theSnake : nullptr; }
    void SetSnake(Snake snake) { m_theSnake.emplace(std::move(snake)); }
    int points() const { return m_points; }
    Direction previousDirection() const { return m_previousDirection; }
    Direction currentDirection() const { return m_currentDirection; }
    void SetCurrentDirection(Direction direction) { m_currentDirection = direction; }
    Direction nextDirection() const { return m_nextDirection; }
    void SetNextDirection(Direction direction) { m_nextDirection = direction; }
    Direction queuedDirection() const { return m_queuedDirection; }
    void SetQueuedDirection(Direction direction) { m_queuedDirection = direction; }
    const std::vector<CollectableInfo>& collectableGrabbed() const { return m_collectableGrabbed; }
    int CollectedQuantity(CollectableType type) const;

    bool gameOver() const { return m_gameOver; }
    bool initializing() const { return m_initializing; }
    bool suiciding() const { return m_suiciding; }
    int deathCause() const { return m_deathCause; }
    bool tutorialMode() const { return m_tutorialMode; }
    int tutorialPhase() const { return m_tutorialPhase; }
    void SetTutorialPhase(int phase) { m_tutorialPhase = phase; }
    float timeGamePaused() const { return m_timeGamePaused; }
    bool countdownRunning() const { return m_countdown.IsRunning(); }
    // The message window was open when a guided run was paused from the pause-panel phase on.
    bool messageWasOpen() const { return m_messageWasOpen; }

    GameMatrix& gameMatrix() { return m_gameMatrix; }
    const GameMatrix& gameMatrix() const { return m_gameMatrix; }
    float moveRate() const { return m_moveRate; }
    void SetMoveRate(float rate) { m_moveRate = rate; }
    float startMoveRate() const { return m_startMoveRate; }
    float minMoveRate() const { return m_minMoveRate; }
    float moveIncrement() const { return m_moveIncrement; }
    const PositionVector& startPosition() const { return m_startPosition; }
    void SetStartPosition(const PositionVector& cell) { m_startPosition = cell; }
    void SetSpeedCurve(const engine::AnimationCurve& curve) { m_speedCurve = curve; }
    int coinsNumberByFood() const { return m_coinsNumberByFood; }
    int intervalSpawnCollectableToFood() const { return m_intervalSpawnCollectableToFood; }
    void SetIntervalSpawnCollectableToFood(int interval) { m_intervalSpawnCollectableToFood = interval; }
    void SetCollectableSpawnChance(float chance) { m_collectableSpawnChange = chance; }
    void SetObstacleNumber(int number) { m_obstacleNumber = number; }
    void SetSpawnChances(float ice, float lightning, float bomb);
    void SetBombExplosionTime(float seconds) { m_bombExplosionTime = seconds; }
    void SetConsumableSpawnTime(float seconds) { m_consumableSpawnTime = seconds; }
    float consumableCharges() const { return m_currentObjectSpawnCharges; }
    void SetConsumableCharges(float charges) { m_currentObjectSpawnCharges = charges; }
    float ticketCharges() const { return m_currentCashSpawnCharges; }
    void SetTicketCharges(float charges) { m_currentCashSpawnCharges = charges; }
    const std::array<int, 4>& itemGrabbedCount() const { return m_itemGrabbedCount; }
    const std::array<int, 4>& itemSpawnCount() const { return m_itemSpawnCount; }
    int lightningKills() const { return m_lightningKills; }
    int bombKills() const { return m_bombKills; }
    int suicideKills() const { return m_suicideKills; }
    const std::vector<engine::Ref<BombController>>& bombList() const { return m_bombList; }
    const std::optional<PositionVector>& movingCashPos() const { return m_movingCashPos; }
    bool movingCashCanSuicide() const { return m_movingCashCanSuicide; }
    void SetMovingCashCanSuicide(bool value) { m_movingCashCanSuicide = value; }
    // Chooses the ticket's step away from the head (ticket cell t, head cell h).
    Direction ChooseTicketDirection(const PositionVector& t, const PositionVector& h) const;
    bool CanTicketMove(Direction direction, const PositionVector& from) const;
    const std::vector<engine::Ref<engine::SpriteRenderer>>& guideList() const { return m_guideList; }
    engine::GameObject* charArrowGuide() const { return m_charArrowGuide.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnGameStateChanged(GameState previous, GameState next, const StateCallback& callback);
    static void ChangeState(GameState state);
    // The run's start: trail, obstacles, routines, count-down and the initialisation wait.
    void InitGame();
    void ReadRemoteValues();
    engine::Routine Countdown(int counts, float scale, bool restoreTimeScale);
    engine::Routine InitialisationWait();
    void StopTimedRoutines();
    void StopRoutine(engine::Coroutine& routine);
    // A single call after a delay of game time; stopped only by the end of the run.
    void Invoke(void (Game::*call)(), double delay);
    engine::Routine Delayed(void (Game::*call)(), double delay);
    void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& objects);

    // The guided run.
    void SetUpTutorial();
    void PlaceTutorialObstacle(const PositionVector& cell);
    bool TrySwipeTutorial(Direction direction);
    // The position checks after a move and the crash handling of a guided run.
    void CheckTutorialPosition();
    void TutorialBlocked();
    void TutorialFoodEaten();
    std::optional<PositionVector> TutorialFoodCell() const;
    void ShowTutorialAnimator(bool left, bool right, bool up, bool down) const;
    void HideTutorialAnimator() const;
    void ShowTutorialMessage(std::string_view key, std::function<void()> continuation) const;
    // The camera moves, or the continuation at once without a camera.
    void FocusHead(float size, float time, std::function<void()> continuation) const;
    void BackToGameView(std::function<void()> continuation) const;
    void ShowCrashMessage();
    void WayOut();
    void CompleteTutorial();
    engine::GameObject* PlaceArrowAbove(const engine::Vector3& at) const;
    double HalfStep() const { return static_cast<double>(m_moveRate) * 0.5; }
    engine::Routine TimeScaleZeroAfter(double time, std::function<void()> callback);

    // The step loop.
    void StepBombs();
    void StepSnake();
    void AdvanceDirections();
    void BlockedBy(const PositionVector& target);
    void EatFood();
    bool TrySwipeStart(Direction direction);
    bool TrySwipeNormal(Direction direction);
    void TurnHeadTo(Direction direction);
    // Turns a dying character to face the direction, releases its body and throws it along
    // its forward axis.
    void Throw(engine::GameObject& object, Direction facing) const;
    // Frees a kinematic body on every axis; null when the object has none.
    static engine::Rigidbody* ReleaseBody(engine::GameObject& object);
    void KillCharacter(SnakeNode& node) const;
    void AddGuide(const engine::GameObject* at);
    void UpdateGuides();
    void LayOutSnake();

    // Spawning helpers.
    engine::GameObject* Place(const engine::GameObject* source, const engine::Vector3& position,
                              const engine::Quaternion& rotation) const;
    void Puff(const PositionVector& cell) const;
    void Debris(const engine::Vector3& at, const engine::Vector3& from) const;
    void FlyingCoin(const engine::Vector3& from) const;
    void RemoveArrow();
    void ShowArrow();
    void Shake(float duration, float magnitude, float speed) const;
    void SetCell(const PositionVector& cell, GameObjectCode code, engine::GameObject* object);
    void ClearCell(int x, int y);
    void AfterFoodEaten();
    engine::Routine ConsumableRoutine();
    engine::Routine TicketRoutine();
    engine::Routine RemoveByTime(PositionVector cell, engine::Ref<engine::GameObject> item);
    engine::Routine IceTint(float duration);
    void EnableTicketSuicide() { m_movingCashCanSuicide = true; }
    void LightningStrike();
    void TicketOffEdge(Direction direction);
    void KillByBlast(int index, const engine::Vector3& blast);
    void BlastNeighbours(int x, int y);
    bool RunActive() const { return !m_gameOver && !m_suiciding; }
    void EndRunNow();

    // Scene fields.
    PositionVector m_startPosition{7, 3};
    engine::Ref<engine::GameObject> m_guidePrefab;
    engine::Ref<TutorialAnimationController> m_tutorialAnimator;
    engine::Ref<engine::GameObject> m_tutorialArrow;
    engine::AnimationCurve m_speedCurve;
    engine::AnimationCurve m_animationCurve;
    engine::Gradient m_guideColorGradient;
    float m_startMoveRate = 0.3f;
    float m_minMoveRate = 0.1f;
    float m_moveIncrement = 0.1f;
    float m_consumableSpawnTime = 5.0f;
    float m_ticketSpawnRate = 15.0f;
    float m_ticketSpawnChance = 0.5f;
    float m_objectChargesPerCollection = 1.0f;
    float m_ticketChargesPerCollection = 0.5f;
    int m_intervalSpawnCollectableToFood = kIntervalSpawnCollectableToFood;
    float m_collectableSpawnChange = 1.0f;
    float m_autoDestroyPowerUpTime = 15.0f;
    float m_bombExplosionTime = 5.0f;
    int m_obstacleNumber = 4;
    float m_iceSpawnChance = 1.0f;
    float m_lightningSpawnChance = 1.0f;
    float m_bombSpawnChance = 1.0f;

    // Board and snake.
    GameMatrix m_gameMatrix;
    std::optional<Snake> m_theSnake;
    bool m_suiciding = false;
    int m_deathCause = 0;
    bool m_gameOver = true;
    bool m_initializing = false;
    bool m_clear = false;
    bool m_tutorialMode = false;
    int m_tutorialPhase = 0;
    bool m_seenStateChange = false;
    bool m_messageWasOpen = false;
    float m_moveRate = 0.0f;
    float m_currentTime = 0.0f;
    Direction m_previousDirection = Direction::None;
    Direction m_currentDirection = Direction::None;
    Direction m_nextDirection = Direction::None;
    Direction m_queuedDirection = Direction::None;
    int m_points = 0;
    int m_coins = 0;
    int m_coinsNumberByFood = kCoinsNumberByFood;
    int m_lightningKills = 0;
    int m_bombKills = 0;
    int m_suicideKills = 0;
    float m_timeStartGame = 0.0f;
    float m_timeGamePaused = 0.0f;
    float m_timeStartPause = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> m_toDestroy;
    std::vector<engine::Ref<engine::SpriteRenderer>> m_guideList;

    // Spawns and items.
    float m_currentObjectSpawnCharges = 0.0f;
    float m_currentCashSpawnCharges = 0.0f;
    std::vector<engine::Ref<BombController>> m_bombList;
    std::optional<PositionVector> m_movingCashPos;
    bool m_movingCashCanSuicide = false;
    Direction m_movingCashDirection = Direction::Left;
    std::array<int, 4> m_itemGrabbedCount{};
    std::array<int, 4> m_itemSpawnCount{};
    std::vector<CollectableInfo> m_collectableGrabbed;
    float m_lastPickUpTime = 0.0f;
    engine::Ref<engine::GameObject> m_charArrowGuide;
    int m_charArrowGuideRate = 5;
    engine::Vector3 m_foodPosition{0.0f};
    std::string m_lastFoodName;

    engine::Coroutine m_countdown;
    engine::Coroutine m_initialisation;
    engine::Coroutine m_consumableRoutine;
    engine::Coroutine m_ticketRoutine;
    engine::Coroutine m_iceRoutine;
    std::vector<engine::Coroutine> m_timedRoutines;
};

}  // namespace Zorvik::MiniGame

template <>
struct engine::ServiceDefault<Zorvik::MiniGame::GameEventsRecord> {
    using type = Zorvik::MiniGame::GameEventsRecord;
};

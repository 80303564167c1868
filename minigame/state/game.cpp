/*
 * Drives a run of the snake minigame from state changes, frame updates and timed coroutines.
 * Entering InGame from a state other than Paused or Tutorial clears the field and calls InitGame,
 * which starts the count-down and the initialisation wait. Once that wait is over, Update adds up
 * game time and makes one step per move interval: the snake moves, or, while it is dying, Suicide
 * runs. The Paused and Tutorial states set the time scale to 0, so the count-down and the
 * initialisation wait count unscaled time. ClearField has to come before InitGame, which uses the
 * snake without checking that it exists.
 */
#include "minigame/state/game.h"

#include "engine/core/animation_curve_codec.h"
#include "engine/core/game_object.h"
#include "engine/core/gradient_codec.h"
#include "engine/core/ref_codec.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/character/follower.h"
#include "minigame/character/prefab_list.h"
#include "minigame/input/direction_button_event_manager.h"
#include "minigame/input/dpad_controller.h"
#include "minigame/input/ingame_touch_controller.h"
#include "minigame/input/swipe_touch_controller.h"
#include "minigame/input/tap_controller.h"
#include "minigame/items/bomb_controller.h"
#include "minigame/minigame_texts.h"
#include "minigame/scene/game_manager.h"
#include "minigame/scene/prefs_manager.h"
#include "minigame/ui/tutorial_animation_controller.h"
#include "services/analytics/analytics_event_sender.h"
#include "services/remote_config/kx_remote_config.h"

namespace Zorvik::MiniGame {

namespace {
using Handler = Callback<GameState, GameState, StateCallback>;
using SwipeHandler = Callback<Direction>;
using TouchHandler = Callback<engine::Vector3>;

void ShowCounterDown(const int value) {
    if (GameManager* const manager = GameManager::Instance()) manager->ShowCounterDown(value);
}
}  // namespace

void Game::Describe(engine::TypeBuilder<Game>& type) {
    type.Field("startPosition", &Game::m_startPosition)
        .Field("guidePrefab", &Game::m_guidePrefab)
        .Field("_tutorialAnimator", &Game::m_tutorialAnimator)
        .Field("speedCurve", &Game::m_speedCurve)
        .Field("_animationCurve", &Game::m_animationCurve)
        .Field("guideColorGradient", &Game::m_guideColorGradient)
        .Field("startMoveRate", &Game::m_startMoveRate)
        .Field("minMoveRate", &Game::m_minMoveRate)
        .Field("moveIncrement", &Game::m_moveIncrement)
        .Field("consumableSpawnTime", &Game::m_consumableSpawnTime)
        .Field("ticketSpawnRate", &Game::m_ticketSpawnRate)
        .Field("ticketSpawnChance", &Game::m_ticketSpawnChance)
        .Field("objectChargesPerCollection", &Game::m_objectChargesPerCollection)
        .Field("ticketChargesPerCollection", &Game::m_ticketChargesPerCollection)
        .Field("intervalSpawnCollectableToFood", &Game::m_intervalSpawnCollectableToFood)
        .Field("m_collectableSpawnChange", &Game::m_collectableSpawnChange)
        .Field("autoDestroyPowerUpTime", &Game::m_autoDestroyPowerUpTime)
        .Field("bombExplosionTime", &Game::m_bombExplosionTime)
        .Field("m_obstacleNumber", &Game::m_obstacleNumber)
        .Field("iceSpawnChance", &Game::m_iceSpawnChance)
        .Field("lightningSpawnChance", &Game::m_lightningSpawnChance)
        .Field("bombSpawnChance", &Game::m_bombSpawnChance)
        .Method("PauseGame", &Game::PauseGame)
        .Method("LeaveGame", &Game::LeaveGame)
        .Method("RestartFromPause", &Game::RestartFromPause);
}

void Game::ChangeState(const GameState state) {
    if (GameStateManager* const states = GameStateManager::instance()) states->ChangeGameState(state);
}

GameEventsRecord& Game::events() { return engine::World::Current().services().Get<GameEventsRecord>(); }

void Game::Awake() {
    // Must come before the replay below: when the stored state is InGame, the replay can run
    // InitGame, which clears this flag, and the reverse order would leave Update blocked. The
    // replay catches up on a state entered before this component could listen.
    m_gameOver = true;
    if (!m_seenStateChange) OnGameStateChanged(GameStateManager::previous(), GameStateManager::state(), nullptr);
}

// The three direction sources share OnSwipe and the two touch sources share OnInGameTouch.
// OnDisable removes the same set, so a source added here needs its counterpart there.
void Game::OnEnable() {
    GameStateManager::GameStateChanged().Add(Handler::Bind<&Game::OnGameStateChanged>(this));
    DirectionButtonEventManager::ButtonDown().Add(SwipeHandler::Bind<&Game::OnSwipe>(this));
    DPADController::ButtonDown().Add(SwipeHandler::Bind<&Game::OnSwipe>(this));
    TapController::ButtonDown().Add(SwipeHandler::Bind<&Game::OnSwipe>(this));
    SwipeTouchController::Touch().Add(TouchHandler::Bind<&Game::OnInGameTouch>(this));
    IngameTouchController::OnInGameTouch().Add(TouchHandler::Bind<&Game::OnInGameTouch>(this));
}

void Game::OnDisable() {
    GameStateManager::GameStateChanged().Remove(Handler::Bind<&Game::OnGameStateChanged>(this));
    DirectionButtonEventManager::ButtonDown().Remove(SwipeHandler::Bind<&Game::OnSwipe>(this));
    DPADController::ButtonDown().Remove(SwipeHandler::Bind<&Game::OnSwipe>(this));
    TapController::ButtonDown().Remove(SwipeHandler::Bind<&Game::OnSwipe>(this));
    SwipeTouchController::Touch().Remove(TouchHandler::Bind<&Game::OnInGameTouch>(this));
    IngameTouchController::OnInGameTouch().Remove(TouchHandler::Bind<&Game::OnInGameTouch>(this));
}

void Game::Start() { ReadRemoteValues(); }

// Without the remote config service the interval keeps its scene value and the coins per food stay
// at 50.
void Game::ReadRemoteValues() {
    if (!KxRemoteConfig::instance()) return;
    m_intervalSpawnCollectableToFood = KxRemoteConfig::GetIntProperty(MiniGameTexts::kRemoteCollectableInterval);
    m_coinsNumberByFood = KxRemoteConfig::GetIntProperty(MiniGameTexts::kRemoteCoinsByFood);
}

void Game::OnApplicationPause(const bool paused) {
    if (paused) PauseGame(true);
}

void Game::SetSpawnChances(const float ice, const float lightning, const float bomb) {
    m_iceSpawnChance = ice;
    m_lightningSpawnChance = lightning;
    m_bombSpawnChance = bomb;
}

void Game::SetCoins(const int value) {
    m_coins = value;
    CallbackEvent<int>& event = OnCoinsUpdated();
    if (!event.empty()) event.Raise(value);
}

// Clearing the handle makes a repeated stop harmless, so callers can stop a routine before
// starting it anew.
void Game::StopRoutine(engine::Coroutine& routine) {
    if (routine) StopCoroutine(routine);
    routine = {};
}

void Game::StopCountdown() { StopRoutine(m_countdown); }

void Game::StopTimedRoutines() {
    StopCountdown();
    StopRoutine(m_initialisation);
    StopRoutine(m_consumableRoutine);
    StopRoutine(m_ticketRoutine);
    StopRoutine(m_iceRoutine);
    for (engine::Coroutine& routine : m_timedRoutines) StopRoutine(routine);
    m_timedRoutines.clear();
}

void Game::Invoke(void (Game::*const call)(), const double delay) { StartCoroutine(Delayed(call, delay)); }

engine::Routine Game::Delayed(void (Game::*const call)(), const double delay) {
    co_await engine::WaitForSeconds(delay);
    (this->*call)();
}

void Game::DestroyAll(std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const engine::Ref<engine::GameObject>& object : objects) {
        if (object) gameObject().world().Destroy(object.Get());
    }
    objects.clear();
}

void Game::OnGameStateChanged(const GameState previous, const GameState next, const StateCallback& /*callback*/) {
    m_seenStateChange = true;
    switch (next) {
        case GameState::MainMenu:
        case GameState::WorldSelection:
            StopCountdown();
            engine::Time::SetTimeScale(1.0f);
            ClearField();
            return;
        case GameState::InGame:
            // A resumed run that has a direction waits for a new count-down with the time scale
            // still at 0; the routine sets it to 1 at its end. Without a direction, as at the
            // start of a guided run, time goes on at once.
            if (previous == GameState::Paused && m_nextDirection != Direction::None) {
                StopCountdown();
                m_countdown = StartCoroutine(Countdown(kStartCounts, kCountScale, true));
            } else if (previous == GameState::Paused || previous == GameState::Tutorial) {
                engine::Time::SetTimeScale(1.0f);
            } else {
                const GameManager* const manager = GameManager::Instance();
                CameraAnimator* const camera = manager ? manager->cameraAnimator() : nullptr;
                if (camera) camera->SetGameCamera(kGameCameraTime, nullptr);
                engine::Time::SetTimeScale(1.0f);
                // Does nothing if a menu state has already cleared the field; the run then uses
                // the snake laid out at that time.
                ClearField();
                InitGame();
            }
            return;
        case GameState::Paused:
        case GameState::Tutorial:
            // While the run initialises, the start count-down is kept. It adds time only in the
            // InGame state, so it holds here and can carry on afterwards.
            if (!m_initializing) StopCountdown();
            engine::Time::SetTimeScale(0.0f);
            return;
        default:
            return;
    }
}

void Game::InitTable() {
    for (int x = 0; x < maxX; ++x) {
        for (int y = 0; y < maxY; ++y) {
            GameMatrixData& cell = m_gameMatrix[x][y];
            if (IsBorder(x, y)) {
                cell = {GameObjectCode::Limit, nullptr};
                continue;
            }
            // The item is destroyed before its cell is overwritten, because the cell's reference
            // to it is lost there.
            if (cell.gameObject) gameObject().world().Destroy(cell.gameObject.Get());
            cell = {GameObjectCode::Empty, nullptr};
        }
    }
}

void Game::ClearField() {
    // InitGame resets m_clear; until then a second call leaves the new snake alone.
    if (m_clear) return;
    m_clear = true;
    m_initializing = true;
    StopTimedRoutines();
    m_lastPickUpTime = engine::Time::time();
    m_itemGrabbedCount = {};
    m_itemSpawnCount = {};
    m_movingCashPos.reset();
    // On the first call there is no snake and the loop is skipped. Later, the old characters must
    // go before LayOutSnake replaces the snake that refers to them.
    for (int i = 0; m_theSnake && i < m_theSnake->NodeCount(); ++i) {
        if (engine::GameObject* const object = m_theSnake->GetNode(i)->gameObject()) gameObject().world().Destroy(object);
    }
    DestroyAll(m_toDestroy);
    for (const engine::Ref<engine::SpriteRenderer>& guide : m_guideList) {
        if (guide) gameObject().world().Destroy(&guide->gameObject());
    }
    m_guideList.clear();
    m_bombList.clear();
    InitTable();
    LayOutSnake();
}

// Builds the starting snake in a column: with the default start cell (7, 3) the head stands there
// and the body on (7, 4) and (7, 5). If there is no prefab list or it yields nothing, the nodes
// are still created with null objects, so the length stays 3.
void Game::LayOutSnake() {
    PrefabList* const prefabs = PrefabList::instance();
    const auto stand = [](engine::GameObject* const object, const engine::Vector3& position) {
        if (!object) return;
        object->transform().SetPositionAndRotation(position, FacingBackRotation());
        object->AddComponent<Follower>();
    };
    engine::GameObject* const head = prefabs ? prefabs->GetCharacterUsableDefault() : nullptr;
    if (head) m_lastFoodName = head->name();
    stand(head, CellPosition(m_startPosition));
    m_theSnake.emplace(m_startPosition, head);
    for (int i = 1; i < kSnakeStartLength; ++i) {
        engine::GameObject* const body = prefabs ? prefabs->GetRandomUsableCharacter(m_lastFoodName) : nullptr;
        if (body) m_lastFoodName = body->name();
        const PositionVector cell(m_startPosition.x, m_startPosition.y + i);
        stand(body, CellPosition(cell));
        m_theSnake->Grow(body, cell).SetInitialized(true);
    }
}

void Game::InitGame() {
    m_clear = false;
    m_suiciding = false;
    m_gameOver = false;
    m_initializing = true;
    m_tutorialMode = PrefsManager::IsModeTutorial();
    m_tutorialPhase = 0;
    SpawnFood();
    m_previousDirection = m_currentDirection = m_nextDirection = m_queuedDirection = Direction::None;
    m_currentObjectSpawnCharges = 0.0f;
    m_currentCashSpawnCharges = 0.0f;
    m_currentTime = m_moveRate;
    // The move rate is the number of seconds between steps, so a larger value is slower. With the
    // default start rate of 0.3 a normal run begins at 0.3 * 0.85 = 0.255 s per step, a guided one
    // at 0.255 * 1.5 = 0.3825 s.
    m_moveRate = m_startMoveRate * kStartRateShare * (m_tutorialMode ? kTutorialRateFactor : 1.0f);
    SetCoins(0);
    m_points = 0;
    m_lightningKills = m_bombKills = m_suicideKills = 0;
    for (int i = 0; i < m_theSnake->NodeCount(); ++i) AddGuide(m_theSnake->GetNode(i)->gameObject());
    if (m_tutorialMode) {
        SetUpTutorial();
    } else {
        for (int i = 0; i < m_obstacleNumber; ++i) SpawnObstacle();
    }
    m_consumableRoutine = StartCoroutine(ConsumableRoutine());
    m_ticketRoutine = StartCoroutine(TicketRoutine());
    StopCountdown();
    m_countdown = StartCoroutine(Countdown(kStartCounts, kCountScale, false));
    // An older wait still running would clear m_initializing too early for this run.
    StopRoutine(m_initialisation);
    m_initialisation = StartCoroutine(InitialisationWait());
    // A guided run keeps None here, which is what lets a resume from Paused skip the count-down.
    if (!m_tutorialMode) m_currentDirection = m_nextDirection = Direction::Down;
    m_collectableGrabbed = {{CollectableType::ticketRandom, 0},
                            {CollectableType::pickupBox, 0},
                            {CollectableType::board, 0},
                            {CollectableType::premiumCoin, 0}};
    if (AnalyticsEventSender* const analytics = AnalyticsEventSender::Instance()) {
        analytics->LogEvent(m_tutorialMode ? MiniGameTexts::kEventTutorialBegin : MiniGameTexts::kEventInitialized);
    }
    m_timeStartGame = engine::Time::realtimeSinceStartup();
}

void Game::AddGuide(const engine::GameObject* const at) {
    if (!m_guidePrefab || !at) return;
    const engine::Transform& place = at->transform();
    engine::GameObject* const guide = Place(m_guidePrefab.Get(), place.position(), engine::Quat::LookRotation(place.up()));
    if (auto* const sprite = guide ? guide->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr) {
        m_guideList.emplace_back(sprite);
    }
}

// Shows each number for 1 / scale seconds: with 3 and 2.0 these are 3, 2, 1 and 0 at about 0.5 s
// each, some 2 s in all and just inside the 2.2 s initialisation wait. In phase 0 of a guided run
// it ends by opening the intro message, whose continuation starts phase 1.
engine::Routine Game::Countdown(const int counts, const float scale, const bool restoreTimeScale) {
    const double step = 1.0 / scale;
    for (int shown = counts; shown >= 0; --shown) {
        ShowCounterDown(shown);
        double waited = 0.0;
        while (waited < step) {
            co_await engine::WaitForNextFrame();
            // Unscaled time lets the count run at time scale 0 after a resume, while the state
            // check holds it during a pause.
            if (GameStateManager::state() == GameState::InGame) waited += engine::Time::unscaledDeltaTime();
        }
    }
    ShowCounterDown(-1);
    for (int i = m_theSnake ? m_theSnake->NodeCount() - 1 : -1; i >= 0; --i) {
        if (CharacterController* const character = m_theSnake->GetNode(i)->characterController()) {
            character->PlayMove(i == 0 ? 2 : CharacterController::kRandomMove);
        }
    }
    if (restoreTimeScale) engine::Time::SetTimeScale(1.0f);
    if (!m_tutorialMode || m_tutorialPhase != 0) co_return;
    if (GameManager* const manager = GameManager::Instance()) {
        manager->ShowMessage(std::string(MiniGameTexts::kMessageIntro), [this] { AdvanceTutorial(1); });
    }
    if (m_tutorialAnimator) m_tutorialAnimator->gameObject().SetActive(true);
}

// Keeps Update from stepping the snake for 2.2 s. Unlike Countdown it does not look at the state,
// so it goes on during a pause. A normal run still without a direction at the end gets Down.
engine::Routine Game::InitialisationWait() {
    double waited = 0.0;
    while (waited < kInitialisationWait) {
        co_await engine::WaitForNextFrame();
        waited += engine::Time::unscaledDeltaTime();
    }
    if (m_nextDirection == Direction::None && !m_tutorialMode) m_nextDirection = Direction::Down;
    m_initializing = false;
}

void Game::Update() {
    // Comes before the check below, so exploded bombs are also handled while the run is over or
    // initialising.
    StepBombs();
    if (m_gameOver || m_initializing) return;
    m_currentTime += engine::Time::deltaTime();
    // StepSnake sets the timer back to 0, so the excess is dropped: at 0.255 s per step and 0.1 s
    // frames, the third frame steps at 0.3 and the extra 0.045 s is not carried over.
    if (m_moveRate <= m_currentTime) StepSnake();
    if (GameStateManager::state() != GameState::PreGameOver) return;
    const engine::Input& input = engine::Input::Current();
    // In PreGameOver, holding a touch or the mouse button doubles the pace; letting go brings it
    // back to 1.
    const float scale = input.touchCount() > 0 || input.GetMouseButton(0) ? 2.0f : 1.0f;
    if (engine::Time::timeScale() != scale) engine::Time::SetTimeScale(scale);
}

// Handles at most one exploded bomb per call, the newest first; a second one waits for the next
// frame. The cell is read before the entry is erased, and the loop must end there because erasing
// invalidates its iterator. std::next(bomb).base() is the forward iterator to the same element.
void Game::StepBombs() {
    for (auto bomb = m_bombList.rbegin(); bomb != m_bombList.rend(); ++bomb) {
        BombController* const controller = bomb->Get();
        if (!controller || !controller->exploded) continue;
        const int x = controller->x;
        const int y = controller->y;
        m_bombList.erase(std::next(bomb).base());
        OnBombExplosion(x, y);
        return;
    }
}

void Game::StepSnake() {
    m_currentTime = 0.0f;
    // The arrow appears once 5 s of game time have passed since the last pick-up, unless one is
    // already shown or the run is guided.
    if (!m_tutorialMode && !m_charArrowGuide &&
        engine::Time::time() - m_lastPickUpTime >= static_cast<float>(m_charArrowGuideRate)) {
        ShowArrow();
    }
    if (m_suiciding) {
        Suicide();
        return;
    }
    AdvanceDirections();
    MoveSnake(m_currentDirection);
}

// Moves the direction buffer on by one step. From current Down, next Left and queued Up it makes
// previous Down, current Left, next Up and an empty queue. With nothing queued, next stays as it
// is and the snake keeps its course.
void Game::AdvanceDirections() {
    m_previousDirection = m_currentDirection;
    m_currentDirection = m_nextDirection;
    if (m_queuedDirection == Direction::None) return;
    m_nextDirection = m_queuedDirection;
    m_queuedDirection = Direction::None;
}

void Game::PauseGame(const bool isPause) {
    GameManager* const manager = GameManager::Instance();
    if (!isPause) {
        // Measured in real time, since the game clock stands still at time scale 0.
        m_timeGamePaused += engine::Time::realtimeSinceStartup() - m_timeStartPause;
        if (manager) manager->ShowInGame();
        // OnGameStateChanged takes over from here and decides between a count-down and going on at
        // once.
        ChangeState(GameState::InGame);
        engine::GameObject* const message = manager ? manager->messagePanel() : nullptr;
        if (m_tutorialMode && m_tutorialPhase >= kTutorialPausePanelPhase && m_messageWasOpen && message) message->SetActive(true);
        return;
    }
    // A guided run from phase 5 on shows the panel without changing the state here, and notes
    // first whether the message window was open so that resuming can reopen it. Before phase 5 no
    // panel is shown.
    if (m_tutorialMode && m_tutorialPhase >= kTutorialPausePanelPhase) {
        const engine::GameObject* const message = manager ? manager->messagePanel() : nullptr;
        m_messageWasOpen = message && message->activeSelf();
        if (manager) manager->ShowPause();
    } else if (!m_tutorialMode && GameStateManager::state() == GameState::InGame) {
        ChangeState(GameState::Paused);
        if (manager) manager->ShowPause();
    }
    m_timeStartPause = engine::Time::realtimeSinceStartup();
}

}  // namespace Zorvik::MiniGame

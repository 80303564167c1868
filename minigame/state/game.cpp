#include "minigame/state/game.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "minigame/camera/camera_animator.h"
#include "minigame/scene/game_manager.h"
#include "minigame/scene/prefs_manager.h"

namespace Zorvik::MiniGame {

namespace {
using Handler = Callback<GameState, GameState, StateCallback>;

void ChangeState(const GameState state) {
    if (GameStateManager* const states = GameStateManager::instance()) states->ChangeGameState(state);
}
}  // namespace

void Game::Awake() {
    m_gameOver = true;
    GameStateManager::GameStateChanged().Add(Handler::Bind<&Game::OnGameStateChanged>(this));
    if (!m_seenStateChange) OnGameStateChanged(GameStateManager::previous(), GameStateManager::state(), nullptr);
}

void Game::OnDestroy() { GameStateManager::GameStateChanged().Remove(Handler::Bind<&Game::OnGameStateChanged>(this)); }

void Game::OnApplicationPause(const bool paused) {
    if (paused) PauseGame(true);
}

void Game::StopCountdown() {
    if (m_countdown) StopCoroutine(m_countdown);
    m_countdown = {};
}

void Game::OnGameStateChanged(const GameState previous, const GameState next, const StateCallback& /*callback*/) {
    m_seenStateChange = true;
    switch (next) {
        case GameState::MainMenu:
        case GameState::WorldSelection:
            StopCountdown();
            engine::Time::SetTimeScale(1.0f);
            return;
        case GameState::InGame:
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
                InitGame();
            }
            return;
        case GameState::Paused:
        case GameState::Tutorial:
            if (!m_initializing) StopCountdown();
            engine::Time::SetTimeScale(0.0f);
            return;
        default:
            return;
    }
}

void Game::InitGame() {
    m_gameOver = false;
    m_initializing = true;
    m_tutorialMode = PrefsManager::IsModeTutorial();
    m_tutorialPhase = 0;
    m_nextDirection = Direction::None;
    StopCountdown();
    m_countdown = StartCoroutine(Countdown(kStartCounts, kCountScale, false));
    if (m_initialisation) StopCoroutine(m_initialisation);
    m_initialisation = StartCoroutine(InitialisationWait());
    if (!m_tutorialMode) m_nextDirection = Direction::Down;
    m_timeStartGame = engine::Time::realtimeSinceStartup();
}

engine::Routine Game::Countdown(const int counts, const float scale, const bool restoreTimeScale) {
    const double step = 1.0 / scale;
    for (int shown = counts; shown >= 0; --shown) {
        double waited = 0.0;
        while (waited < step) {
            co_await engine::WaitForNextFrame();
            if (GameStateManager::state() == GameState::InGame) waited += engine::Time::unscaledDeltaTime();
        }
    }
    if (restoreTimeScale) engine::Time::SetTimeScale(1.0f);
}

engine::Routine Game::InitialisationWait() {
    double waited = 0.0;
    while (waited < kInitialisationWait) {
        co_await engine::WaitForNextFrame();
        waited += engine::Time::unscaledDeltaTime();
    }
    if (m_nextDirection == Direction::None && !m_tutorialMode) m_nextDirection = Direction::Down;
    m_initializing = false;
}

void Game::PauseGame(const bool isPause) {
    GameManager* const manager = GameManager::Instance();
    if (!isPause) {
        m_timeGamePaused += engine::Time::realtimeSinceStartup() - m_timeStartPause;
        if (manager) manager->ShowInGame();
        ChangeState(GameState::InGame);
        engine::GameObject* const message = manager ? manager->messagePanel() : nullptr;
        if (m_tutorialMode && m_tutorialPhase >= kTutorialPausePanelPhase && m_messageWasOpen && message) message->SetActive(true);
        return;
    }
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

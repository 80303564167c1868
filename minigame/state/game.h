#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "minigame/state/game_state_manager.h"

namespace Zorvik::MiniGame {

// The rules component's pace: it follows the state stack (time scale, the start count-down,
// the camera's game view) and pauses and resumes the run, counting the real time spent paused.
class Game : public engine::Component {
    ENGINE_COMPONENT_NAMED(Game, "Zorvik.MiniGame.Game")
public:
    static constexpr int kStartCounts = 3;
    static constexpr float kCountScale = 2.0f;
    static constexpr double kInitialisationWait = 2.2;
    static constexpr float kGameCameraTime = 2.0f;
    // From this tutorial phase on, an app pause shows the pause panel.
    static constexpr int kTutorialPausePanelPhase = 5;

    // true: the app or the player paused; false: the pause panel resumes.
    void PauseGame(bool isPause);
    // Stops the running count-down, if any.
    void StopCountdown();

    bool gameOver() const { return m_gameOver; }
    bool initializing() const { return m_initializing; }
    bool tutorialMode() const { return m_tutorialMode; }
    int tutorialPhase() const { return m_tutorialPhase; }
    void SetTutorialPhase(int phase) { m_tutorialPhase = phase; }
    Direction nextDirection() const { return m_nextDirection; }
    void SetNextDirection(Direction direction) { m_nextDirection = direction; }
    float timeGamePaused() const { return m_timeGamePaused; }
    bool countdownRunning() const { return m_countdown.IsRunning(); }
    // The message window was open when a guided run was paused from the pause-panel phase on.
    bool messageWasOpen() const { return m_messageWasOpen; }

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void OnGameStateChanged(GameState previous, GameState next, const StateCallback& callback);
    // The run's start: count-down and the initialisation wait.
    void InitGame();
    engine::Routine Countdown(int counts, float scale, bool restoreTimeScale);
    engine::Routine InitialisationWait();

    bool m_gameOver = true;
    bool m_initializing = false;
    bool m_tutorialMode = false;
    int m_tutorialPhase = 0;
    bool m_seenStateChange = false;
    bool m_messageWasOpen = false;
    Direction m_nextDirection = Direction::None;
    float m_timeStartGame = 0.0f;
    float m_timeGamePaused = 0.0f;
    float m_timeStartPause = 0.0f;
    engine::Coroutine m_countdown;
    engine::Coroutine m_initialisation;
};

}  // namespace Zorvik::MiniGame

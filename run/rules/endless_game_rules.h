#pragma once

#include "engine/core/type_registry.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/offline_game_rules.h"
#include "run/rules/subscription.h"
#include "run/rules/tutorial_phase.h"

namespace ZK {

// The endless mode: the distance score, the high-score tracker on the runner, the endless play
// counters and seconds played, and the way from the finished movement tutorial into the mode
// chosen for the tutorial.
class EndlessGameRules : public OfflineGameRules {
    ENGINE_COMPONENT_NAMED(EndlessGameRules, "ZK.EndlessGameRules")
public:
    static void Describe(engine::TypeBuilder<EndlessGameRules>& type) { type.Base<OfflineGameRules>(); }

    // The current rules when they are endless rules; none otherwise.
    static EndlessGameRules* current();

    // The game time in whole seconds at the run's start, then the seconds played in the run.
    int secondsPlayed() const { return m_secondsPlayed; }

    void Initialize() override;
    void Stop() override;
    void OnGameStart() override;
    void OnGameAborted() override;
    void OnLose() override;
    void OnGameOver() override;
    void OnReset() override;
    void InitializeCharacter() override;
    void OnTutorialPhaseEnd(TutorialPhase phase) override;

    virtual void OnBasicTutorialFinish(TutorialPhase phase);
    virtual void OnRestartEndless();
    virtual void OnDistanceUpdated(float distance);
    // The movement tutorial is over in another mode's tutorial: the runner celebrates, stops and
    // the tutorial pop-up of that mode replaces the screen.
    void loadNextMode();

private:
    void CloseSecondsPlayed();

    Subscription<float> m_distanceUpdated{TovoEvent::CharacterEvents::DistanceUpdated,
                                          Callback<float>::Bind<&EndlessGameRules::OnDistanceUpdated>(this)};
    Subscription<> m_restartEndless{TovoEvent::EndlessGameModeEvents::RestartEndless,
                                    Callback<>::Bind<&EndlessGameRules::OnRestartEndless>(this)};
    Subscription<TutorialPhase> m_basicPhaseCompleted{
        TovoEvent::TutorialEvents::BasicPhaseCompleted,
        Callback<TutorialPhase>::Bind<&EndlessGameRules::OnBasicTutorialFinish>(this)};
    int m_secondsPlayed = 0;
};

}  // namespace ZK

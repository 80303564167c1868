#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/modes_texts.h"
#include "run/rules/subscription.h"

namespace ZK::Endless {

// Put on the endless runner: keeps the best distance, tells of every new best in the run and
// stores it in the preference store when a run ends (the file is written at the next save).
class HighscoreChecker : public engine::Component {
    ENGINE_COMPONENT_NAMED(HighscoreChecker, "ZK.Endless.HighscoreChecker")
public:
    static void Describe(engine::TypeBuilder<HighscoreChecker>& type);

    // Reads the stored best and subscribes.
    void Awake() override;
    void OnDestroy() override;

    const std::string& persistenceKey() const { return m_persistenceKey; }
    float highScore() const { return m_highScore; }
    bool highscoreMadeInCurrentRun() const { return m_highscoreMadeInCurrentRun; }

    void OnGameStarted() { m_highscoreMadeInCurrentRun = false; }
    // A distance above the best becomes the best and is broadcast as HighScoreUpdated.
    void OnRunnedDistanceUpdated(float distance);
    // Stores the best when it is above 0.
    void GameOver();

private:
    void Subscribe(bool add);

    std::string m_persistenceKey{ModesTexts::kHighScoreKey};
    float m_highScore = 0.0f;
    bool m_highscoreMadeInCurrentRun = false;

    Subscription<float> m_distance{TovoEvent::CharacterEvents::DistanceUpdated,
                                   Callback<float>::Bind<&HighscoreChecker::OnRunnedDistanceUpdated>(this)};
    Subscription<> m_started{TovoEvent::GameStateEvents::GameStart, Callback<>::Bind<&HighscoreChecker::OnGameStarted>(this)};
    Subscription<> m_over{TovoEvent::GameStateEvents::GameOver, Callback<>::Bind<&HighscoreChecker::GameOver>(this)};
    Subscription<> m_restart{TovoEvent::EndlessGameModeEvents::RestartEndless,
                             Callback<>::Bind<&HighscoreChecker::GameOver>(this)};
    Subscription<> m_aborted{TovoEvent::GameStateEvents::GameAborted, Callback<>::Bind<&HighscoreChecker::GameOver>(this)};
};

}  // namespace ZK::Endless

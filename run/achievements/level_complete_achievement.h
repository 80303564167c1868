#pragma once

#include "foundation/events/tovo_event.h"
#include "run/achievements/achievement.h"
#include "run/rules/subscription.h"

class Level;

namespace Tovo::Achievement {

// Completing mission levels with at least one star. The standard kind unlocks on level
// `m_level`; the incremental kind counts one step per level up to `m_level`, at most one per
// run, and only when every lower level has added its step.
class LevelCompleteAchievement : public Achievement {
    ENGINE_COMPONENT_NAMED(LevelCompleteAchievement, "Tovo.Achievement.LevelCompleteAchievement")
public:
    static void Describe(engine::TypeBuilder<LevelCompleteAchievement>& type);

    int totalSteps() const override { return m_level; }

    void OnGameStart();
    void OnMissionProgress(Level* level);

private:
    void Listen(bool add) override;
    void IncrementOnce(int levelNumber);

    int m_level = 0;
    bool m_isSendIncrement = false;
    bool reporting = false;

    Subscription<> m_gameStart{TovoEvent::GameStateEvents::GameStart,
                               Callback<>::Bind<&LevelCompleteAchievement::OnGameStart>(this)};
    Subscription<Level*> m_progressUpdated{TovoEvent::MissionModeEvents::MissionProgressUpdated,
                                           Callback<Level*>::Bind<&LevelCompleteAchievement::OnMissionProgress>(this)};
    Subscription<Level*> m_completed{TovoEvent::MissionModeEvents::MissionCompleted,
                                     Callback<Level*>::Bind<&LevelCompleteAchievement::OnMissionProgress>(this)};
};

}  // namespace Tovo::Achievement

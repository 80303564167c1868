#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/offline_game_rules.h"
#include "run/rules/subscription.h"
#include "run/rules/tutorial_phase.h"

class Level;

namespace ZK {

// The mission mode: the selected level instantiated at every run start, the level plays and
// losses counted, the level's best progress saved, and the run ended when the level is completed.
class MissionGameRules : public OfflineGameRules {
    ENGINE_COMPONENT_NAMED(MissionGameRules, "ZK.MissionGameRules")
public:
    static void Describe(engine::TypeBuilder<MissionGameRules>& type) { type.Base<OfflineGameRules>(); }

    // The current rules when they are mission rules; none otherwise.
    static MissionGameRules* current();

    // The level of this run; none before the first start or when its template was missing.
    Level* currentLevel() const { return m_currentLevel.Get(); }

    void Initialize() override;
    void Stop() override;
    void OnGameStart() override;
    void OnGameAborted() override { OfflineGameRules::OnGameAborted(); }
    void OnLose() override;
    void OnGameOver() override;
    void OnReset() override;
    void OnTutorialPhaseEnd(TutorialPhase phase) override;
    // Puts the runner back and destroys the level.
    void ResetRules() override;

    // MissionCompleted: the run ends, and the runner stands celebrating.
    virtual void OnLevelCompleted(Level* level);

private:
    void LoadLevel();
    void SaveLevel() const;

    Subscription<Level*> m_levelCompleted{TovoEvent::MissionModeEvents::MissionCompleted,
                                          Callback<Level*>::Bind<&MissionGameRules::OnLevelCompleted>(this)};
    engine::Ref<Level> m_currentLevel;
};

}  // namespace ZK

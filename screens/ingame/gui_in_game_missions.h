#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "run/rules/tutorial_phase.h"
#include "screens/ingame/gui_in_game_offline.h"

class Level;
class SliderController;
struct ObjectiveReminderClock;

namespace engine {
class Animation;
class AudioClip;
}  // namespace engine

// The mission level's in-run screen (22): the level's star bar, the objective panel with its
// reminder after a period without progress, the mission results when the level completes, the
// revive container's missions page on a loss and the missions pause screen.
class GUIInGameMissions : public GUIInGameOffline {
    ENGINE_COMPONENT(GUIInGameMissions)
public:
    static void Describe(engine::TypeBuilder<GUIInGameMissions>& type);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Focus() override;
    void LostFocus() override;

    void InitTutotial() override;
    void PauseButtonOnClick() override;
    void OnGameLose() override;

    void ShowMissionObjective();
    void HideMissionObjective();

    float timeToShowObjective() const { return m_timeToShowObjective; }
    bool levelComplete() const { return m_levelComplete; }
    // The world's reminder clock (seconds since the panel showed; -1 stopped).
    ObjectiveReminderClock& reminder() const;

private:
    void OnMissionProgressUpdated(Level* level);
    void OnMissionCompleted(Level* level);
    void OnBasicPhaseCompleted(TutorialPhase phase);
    void StopReminder();
    void HideStarBar();
    void ShowStarBar();
    void StartReminder();
    engine::Routine Reminder();
    void EndObjectiveHide();
    engine::GameObject* objectivePanel() const;
    void Subscribe(bool add);

    engine::Ref<SliderController> m_slidercontroller;
    float m_delayShowGameOver = 1.0f;
    engine::Ref<engine::AudioClip> m_missionCompletedAudio;
    engine::Ref<engine::Animation> m_objectiveDescriptionAnimation;
    float m_timeToShowObjective = 75.0f;
    bool m_levelComplete = false;
    bool m_playingObjetiveHideAnimation = false;
    engine::Coroutine m_reminder;
};

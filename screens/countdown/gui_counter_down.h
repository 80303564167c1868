#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"
#include "run/rules/subscription.h"
#include "foundation/events/tovo_event.h"

class Level;

namespace engine {
class Animation;
class AudioClip;
namespace ui {
class Image;
}
}  // namespace engine

// The 3-2-1 count (screen 33) before a run goes on, in real time while the game runs slowed:
// then back to the mode's in-run screen. A loss, a completed mission or the app's pause during
// the count open the revive or results screens, the mission results or the pause screen.
class GUICounterDown : public UI::GUIBase {
    ENGINE_COMPONENT(GUICounterDown)
public:
    static void Describe(engine::TypeBuilder<GUICounterDown>& type);

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    virtual void ShowGUI();
    virtual void OnGameLose();
    virtual void OnLevelCompleted(Level* level);

    int number() const { return m_number; }
    float time() const { return m_time; }
    float timeScale() const { return m_timeScale; }

private:
    engine::Routine Count();
    void ShowNumber();

    int m_number = 3;
    float m_time = 3.0f;
    float m_timeScale = 0.25f;
    engine::Ref<engine::ui::Image> m_counterImage;
    std::vector<std::string> m_counterSprite;
    engine::Ref<engine::Animation> m_animation;
    std::string m_nameAnimationShowNumber;
    engine::Ref<engine::AudioClip> m_missionCompletedAudio;
    float m_delayShowGameOver = 0.5f;
    bool m_isPauseApplication = false;

    Subscription<> m_lose{TovoEvent::GameStateEvents::Lose, Callback<>::Bind<&GUICounterDown::OnGameLose>(this)};
    Subscription<Level*> m_completed{TovoEvent::MissionModeEvents::MissionCompleted,
                                     Callback<Level*>::Bind<&GUICounterDown::OnLevelCompleted>(this)};
};

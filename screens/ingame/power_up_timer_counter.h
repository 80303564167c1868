#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "screens/ingame/power_up_timer.h"

namespace engine {
class Animation;
namespace ui {
class Text;
}
}  // namespace engine

namespace ZK::GUI {

// A power-up timer with a label of the whole seconds left and optional show and hide clips;
// a show or hide that its object's deactivation cut short is settled when it is next enabled.
class PowerUpTimerCounter : public PowerUpTimer {
    ENGINE_COMPONENT_NAMED(PowerUpTimerCounter, "ZK.GUI.PowerUpTimerCounter")
public:
    static void Describe(engine::TypeBuilder<PowerUpTimerCounter>& type);

    void OnEnable() override;
    void UpdateGUI() override;
    void DisablePowerUp() override;
    void PowerUpActive(CollectableType collectableType, float time) override;

private:
    void EndHide();

    engine::Ref<engine::ui::Text> m_textCounter;
    engine::Ref<engine::Animation> m_animation;
    bool m_itWasTransition = false;
    // The whole seconds the label shows, so that an unchanged second writes nothing.
    int m_shownSeconds = -1;
};

}  // namespace ZK::GUI

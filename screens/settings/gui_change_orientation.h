#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/input/device_orientation.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// The prompt (44) that asks the player to turn the device to landscape before the minigame:
// an icon and a hint after half a second, and once the device matches either target the screen
// is locked to landscape and the completion runs once.
class GUIChangeOrientation : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIChangeOrientation, "ZK.UI.GUIChangeOrientation")
public:
    static void Describe(engine::TypeBuilder<GUIChangeOrientation>& type);

    void Start() override;
    void OpenGUI() override;
    void Update() override;

    bool callbackIsCall() const { return m_callbackIsCall; }

private:
    engine::Routine ShowIndicatorLater();
    void ShowIndicator() const;
    void HideIcons() const;

    ::UI::Action m_rotationCompleteCallback;
    engine::DeviceOrientation m_deviceOrientationTarget = engine::DeviceOrientation::Unknown;
    engine::DeviceOrientation m_2ndDeviceOrientationTarget = engine::DeviceOrientation::Unknown;
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<engine::GameObject> m_portraitIcon;
    engine::Ref<engine::GameObject> m_landscapeLeftIcon;
    bool m_callbackIsCall = false;
    std::string idSetText;
    ::UI::Action m_codeOpenGui;
};

}  // namespace ZK::UI

/*
 * Waits for the device to be held in one of two wanted orientations, then fixes the screen
 * orientation and reports back. Start reads the targets, the hint id and two callbacks from the
 * screen's extras; OpenGUI starts a delayed hint. Independently of that delay, Update polls the
 * device each frame, and m_callbackIsCall keeps the completion to a single run.
 */
#include "screens/settings/gui_change_orientation.h"

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "gui/language/components/string_tm_settings.h"
#include "screens/menu/main_menu_texts.h"
#include "screens/settings/settings_texts.h"

namespace ZK::UI {

namespace M = MainMenuTexts;
using engine::DeviceOrientation;

void GUIChangeOrientation::Describe(engine::TypeBuilder<GUIChangeOrientation>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_animator", &GUIChangeOrientation::m_animator)
        .Field("m_portraitIcon", &GUIChangeOrientation::m_portraitIcon)
        .Field("m_landscapeLeftIcon", &GUIChangeOrientation::m_landscapeLeftIcon);
}

void GUIChangeOrientation::Start() {
    HideIcons();
    ::UI::GUIBase::Start();
    // A target missing from the extras becomes Unknown.
    m_deviceOrientationTarget =
        GetObjectExtra<DeviceOrientation>(std::string(M::kRotationTargetKey), DeviceOrientation::Unknown);
    m_2ndDeviceOrientationTarget =
        GetObjectExtra<DeviceOrientation>(std::string(M::kSecondRotationTargetKey), DeviceOrientation::Unknown);
    idSetText = GetStringExtra(std::string(M::kSetTextKey), {});
    m_rotationCompleteCallback = GetObjectExtra<::UI::Action>(std::string(M::kRotationCompleteKey), nullptr);
    m_codeOpenGui = GetObjectExtra<::UI::Action>(std::string(M::kCodeOpenGuiKey), nullptr);
}

void GUIChangeOrientation::OpenGUI() {
    ::UI::GUIBase::OpenGUI();
    // Filled in Start, so the action runs here only if Start came first.
    if (m_codeOpenGui) m_codeOpenGui();
    StartCoroutine(ShowIndicatorLater());
}

engine::Routine GUIChangeOrientation::ShowIndicatorLater() {
    double elapsed = 0.0;
    while (elapsed < SettingsTexts::kIndicatorDelay) {
        co_await engine::WaitForNextFrame();
        // Unscaled time keeps the delay running while the game's time scale is zero. With a delay
        // of 0.5 s and frames of 0.2 s, the sum goes 0.2, 0.4, 0.6 and the hint shows after the
        // third frame.
        elapsed += engine::Time::state().unscaledDeltaTime;
    }
    ShowIndicator();
}

void GUIChangeOrientation::ShowIndicator() const {
    // Only two targets have an icon; for others the icon stays null and just the animation below
    // can play.
    engine::GameObject* icon = nullptr;
    if (m_deviceOrientationTarget == DeviceOrientation::LandscapeLeft) icon = m_landscapeLeftIcon.Get();
    if (m_deviceOrientationTarget == DeviceOrientation::Portrait) icon = m_portraitIcon.Get();
    if (icon) {
        icon->SetActive(true);
        if (StringTMSettings* const label = icon->GetComponentInChildren<StringTMSettings>()) label->SetIdString(idSetText);
    }
    // The enum's value is the index into the name table, so the table must follow the enum's
    // order. The size check skips values beyond its end.
    const auto index = static_cast<std::size_t>(m_deviceOrientationTarget);
    engine::Animator* const animator = m_animator.Get();
    if (animator && index < SettingsTexts::kOrientationNames.size()) animator->Play(SettingsTexts::kOrientationNames[index]);
}

void GUIChangeOrientation::HideIcons() const {
    if (engine::GameObject* const portrait = m_portraitIcon.Get()) portrait->SetActive(false);
    if (engine::GameObject* const landscape = m_landscapeLeftIcon.Get()) landscape->SetActive(false);
}

void GUIChangeOrientation::Update() {
    const DeviceOrientation device = gameObject().world().input().deviceOrientation();
    if (device != m_deviceOrientationTarget && device != m_2ndDeviceOrientationTarget) return;
    // Repeated on every matching frame, so an icon that the delayed hint turns on after the match
    // is hidden again too.
    HideIcons();
    // The first target maps to LandscapeLeft and the second to LandscapeRight; if both are the
    // same, the first wins.
    engine::Screen::SetOrientation(device == m_deviceOrientationTarget ? engine::ScreenOrientation::LandscapeLeft
                                                                       : engine::ScreenOrientation::LandscapeRight);
    if (m_callbackIsCall) return;
    // Set before the call, so the completion cannot run a second time even if it leads back into
    // Update.
    m_callbackIsCall = true;
    if (m_rotationCompleteCallback) m_rotationCompleteCallback();
}

}  // namespace ZK::UI

/*
 * Plays its clip whenever the page gets focus, and leaves either through the shared login or
 * through cancel. Awake finds the animation and Start reads the callback, which are then used by
 * Focus and OnCancel.
 */
#include "screens/social/gui_connect_levels.h"

#include <string>

#include "gui/screens/gui_manager.h"
#include "screens/common/screen_calls.h"
#include "screens/social/social_connect.h"
#include "screens/social/social_popup_texts.h"

namespace ZK::UI {

namespace T = SocialPopupTexts;

void GUIConnectLevels::Describe(engine::TypeBuilder<GUIConnectLevels>& type) {
    type.Base<::UI::GUIBase>()
        .Method("ConnectButtonOnClick", &GUIConnectLevels::ConnectButtonOnClick)
        .Method("OnCancel", &GUIConnectLevels::OnCancel);
}

void GUIConnectLevels::Awake() {
    ::UI::GUIBase::Awake();
    m_animation = GetComponent<engine::Animation>();
}

void GUIConnectLevels::Start() {
    ::UI::GUIBase::Start();
    // Without the extra the callback is the null default, and OnCancel hands that on to BackUI.
    m_callback = GetObjectExtra<::UI::Action>(std::string(T::kCallbackKey), nullptr);
}

void GUIConnectLevels::Focus() {
    ::UI::GUIBase::Focus();
    if (engine::Animation* const animation = m_animation.Get()) animation->Play(T::kConnectLevelsClip);
}

void GUIConnectLevels::ConnectButtonOnClick() { SocialConnect::Connect(*this); }

void GUIConnectLevels::OnCancel() {
    ScreenCalls::PlayButtonSound();
    // The callback goes through BackUI instead of being called here, which leaves its timing to
    // the manager.
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI(m_callback);
}

}  // namespace ZK::UI

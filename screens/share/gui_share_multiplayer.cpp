/*
 * Shows the podium that already stands in the scene and shares a picture of it. Start finds the
 * podium by name, switches its share camera on and has it draw into the texture shown by
 * m_imgRender. The podium is borrowed, so GoBack passes no callback to remove it and OnDestroy
 * only switches the camera off again.
 */
#include "screens/share/gui_share_multiplayer.h"

#include "engine/core/world.h"
#include "screens/common/screen_calls.h"
#include "screens/share/share_page_calls.h"
#include "screens/share/share_texts.h"

namespace ZK::UI {

void GUIShareMultiplayer::Describe(engine::TypeBuilder<GUIShareMultiplayer>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_buttons", &GUIShareMultiplayer::m_buttons)
        .Field("m_imgRender", &GUIShareMultiplayer::m_imgRender)
        .Method("ShareScreenShot", &GUIShareMultiplayer::ShareScreenShot)
        .Method("GoBack", &GUIShareMultiplayer::GoBack)
        .Method("OnCancel", &GUIShareMultiplayer::OnCancel);
}

void GUIShareMultiplayer::Start() {
    ::UI::GUIBase::Start();
    ScreenCalls::EnterIngame();
    m_renderObj = gameObject().world().Find(ShareTexts::kPodium);
    engine::GameObject* const podium = m_renderObj.Get();
    m_camerashare = podium ? podium->GetComponentInChildren<CameraShare>() : nullptr;
    CameraShare* const share = m_camerashare.Get();
    // With no podium or no CameraShare in it, the page stays without a picture and m_camera stays
    // empty, so OnDestroy has no camera to switch off.
    if (!share) return;
    m_camera = share->CameraRender();
    if (engine::Camera* const camera = m_camera.Get()) camera->SetEnabled(true);
    const engine::Ref<engine::ui::RawImage> shown = m_imgRender;
    share->CameraRenderTexture([shown](engine::RenderTexture* const texture) {
        if (engine::ui::RawImage* const image = shown.Get()) image->renderTexture = texture;
    });
}

void GUIShareMultiplayer::Focus() {
    ::UI::GUIBase::Focus();
    if (engine::GameObject* const buttons = m_buttons.Get()) buttons->SetActive(true);
}

void GUIShareMultiplayer::ShareScreenShot() { SharePageCalls::ShareScreenShot(*this, m_camerashare.Get(), m_buttons.Get()); }

void GUIShareMultiplayer::GoBack() { SharePageCalls::GoBack(nullptr); }

void GUIShareMultiplayer::OnCancel() {
    ::UI::GUIBase::OnCancel();
    GoBack();
}

void GUIShareMultiplayer::OnDestroy() {
    ScreenCalls::ExitIngame();
    // The Ref yields null if the podium's camera went before this page.
    if (engine::Camera* const camera = m_camera.Get()) camera->SetEnabled(false);
    ::UI::GUIBase::OnDestroy();
}

}  // namespace ZK::UI

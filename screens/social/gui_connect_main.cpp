/*
 * Builds a dressed camera rig when the page starts and destroys it with the page. Start also
 * removes shadows from the scene to make up for the rig's runners, while the two buttons lead to
 * the shared login or back.
 */
#include "screens/social/gui_connect_main.h"

#include <vector>

#include "character/shadow/character_shadow.h"
#include "engine/core/world.h"
#include "gui/screens/gui_manager.h"
#include "run/runner/zorvik_character.h"
#include "screens/common/screen_calls.h"
#include "screens/social/social_connect.h"
#include "screens/social/social_popup_texts.h"
#include "screens/social/social_rig.h"

namespace ZK::UI {

void GUIConnectMain::Describe(engine::TypeBuilder<GUIConnectMain>& type) {
    type.Base<::UI::GUIBase>()
        .Field("m_characterCamera", &GUIConnectMain::m_characterCamera)
        .Method("ConnectButtonOnClick", &GUIConnectMain::ConnectButtonOnClick)
        .Method("OnCancel", &GUIConnectMain::OnCancel);
}

void GUIConnectMain::Start() {
    ::UI::GUIBase::Start();
    const engine::GameObject* const source = m_characterCamera.Get();
    if (!source) return;
    // The last argument asks for each runner to be built from its customisation.
    engine::GameObject* const rig = SocialRig::Instantiate(*source, SocialPopupTexts::kConnectMainRigPosition, true);
    m_characterCameraInstance = rig;
    // One shadow of the scene goes at once for each runner of the rig.
    std::vector<ZorvikCharacter*> characters;
    rig->GetComponentsInChildren(characters);
    engine::World& world = gameObject().world();
    // The search returns one shadow at a time, so each must be gone before the next pass or the
    // same one could be found again; hence DestroyImmediate. With three runners and two shadows,
    // the third pass finds nothing and does no harm.
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (CharacterShadow* const shadow = world.FindObjectOfType<CharacterShadow>()) world.DestroyImmediate(&shadow->gameObject());
    }
}

void GUIConnectMain::ConnectButtonOnClick() { SocialConnect::Connect(*this); }

void GUIConnectMain::OnCancel() {
    ScreenCalls::PlayButtonSound();
    if (::UI::GUIManager* const manager = ::UI::GUIManager::instance()) manager->BackUI();
}

void GUIConnectMain::OnDestroy() {
    ::UI::GUIBase::OnDestroy();
    // The rig is created through the world with no parent given, so the page has to remove it
    // itself. The Ref is empty if Start found no source camera.
    if (engine::GameObject* const rig = m_characterCameraInstance.Get()) gameObject().world().Destroy(rig);
}

}  // namespace ZK::UI

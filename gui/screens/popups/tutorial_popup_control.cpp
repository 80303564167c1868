/*
 * Leads from a tutorial popup to its next screen behind a loading overlay. One flag picks both the
 * popup to remove and the screen to open, so the two always match, and the back key takes the same
 * path as the button. The overlay receives the destination in its extras and the removal as a
 * callback.
 */
#include "gui/screens/popups/tutorial_popup_control.h"

#include "foundation/sound/sound_manager.h"
#include "gui/screens/const_gui.h"
#include "gui/screens/gui_manager.h"
#include "gui/screens/popups/popup_texts.h"

void TutorialPopupControl::Describe(engine::TypeBuilder<TutorialPopupControl>& type) {
    type.Base<UI::GUIBase>()
        .Field("m_loadLevels", &TutorialPopupControl::m_loadLevels)
        .Method("AcceptButtonOnClick", &TutorialPopupControl::AcceptButtonOnClick);
}

void TutorialPopupControl::OnCancel() {
    GUIBase::OnCancel();
    AcceptButtonOnClick();
}

void TutorialPopupControl::AcceptButtonOnClick() {
    if (ZK::SoundManager* sound = ZK::SoundManager::Instance()) sound->PlayButtonGeneric();
    UI::GUIManager* const manager = UI::GUIManager::instance();
    if (!manager) return;
    const int popup = m_loadLevels ? UI::ConstGUI::tutorialPopUpLvls : UI::ConstGUI::tutorialPopUpMP;
    const int next = m_loadLevels ? UI::ConstGUI::levelsMenu : UI::ConstGUI::multiplayerHome;
    const UI::ExtraPairs pairs{PopupTexts::kGui, next, PopupTexts::kSceneName, PopupTexts::kHomeScene,
                               PopupTexts::kIsReplaceBeforeChangeScene, true};
    manager->ShowGUIIndependent(
        UI::ConstGUI::loadingIngame,
        [popup] {
            // Captures the popup's id rather than `this` and looks the manager up again, so the
            // callback depends on neither object still existing when it runs.
            if (UI::GUIManager* current = UI::GUIManager::instance()) current->DestroyGUI(popup);
        },
        UI::MakeExtras(pairs));
}

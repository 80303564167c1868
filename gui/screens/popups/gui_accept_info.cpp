/*
 * Fills a one-button message box from its extras and sends both the button and the back key
 * through GUIPopupPage::Answer, so a closing answer is taken once whichever comes first. Start
 * reads the callback and the close flag that a later press relies on.
 */
#include "gui/screens/popups/gui_accept_info.h"

#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/popups/popup_texts.h"

namespace ZK::UI {

void GUIAcceptInfo::Describe(engine::TypeBuilder<GUIAcceptInfo>& type) {
    type.Base<GUIPopupPage>()
        .Field("m_titleText", &GUIAcceptInfo::m_titleText)
        .Field("m_descriptionText", &GUIAcceptInfo::m_descriptionText)
        .Field("m_isClosePressAccept", &GUIAcceptInfo::m_isClosePressAccept)
        .Method("AcceptButtonOnClick", &GUIAcceptInfo::AcceptButtonOnClick);
}

void GUIAcceptInfo::Start() {
    GUIPopupPage::Start();
    if (m_titleText) ShowTitle(m_titleText.Get(), PopupTexts::kTitle);
    ShowDescription(m_descriptionText.Get(), true);
    // The field's own value is passed as the default, so it stands when the extras hold no flag.
    m_isClosePressAccept = GetBoolExtra(PopupTexts::kClosePressAccept, m_isClosePressAccept);
    m_callback = GetObjectExtra<::UI::Action>(PopupTexts::kCallback, nullptr);
}

void GUIAcceptInfo::OnCancel() {
    GUIPopupPage::OnCancel();
    AcceptButtonOnClick();
}

void GUIAcceptInfo::AcceptButtonOnClick() { Answer(m_callback, m_isClosePressAccept); }

}  // namespace ZK::UI

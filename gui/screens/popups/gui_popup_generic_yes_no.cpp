/*
 * Fills a two-button question from its extras and turns either button, or the back key, into one
 * bool for the callback. Both buttons go through GUIPopupPage::Answer, so after an answer that
 * closes the box the other button is ignored. A button whose close flag is false leaves the box
 * open and calls back on each press.
 */
#include "gui/screens/popups/gui_popup_generic_yes_no.h"

#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/popups/popup_texts.h"

namespace ZK::UI {

void GUIPopupGenericYesNo::Describe(engine::TypeBuilder<GUIPopupGenericYesNo>& type) {
    type.Base<GUIPopupPage>()
        .Field("m_titleText", &GUIPopupGenericYesNo::m_titleText)
        .Field("m_descriptionText", &GUIPopupGenericYesNo::m_descriptionText)
        .Field("m_isCloseYes", &GUIPopupGenericYesNo::m_isCloseYes)
        .Field("m_isCloseNo", &GUIPopupGenericYesNo::m_isCloseNo)
        .Method("YesButtonOnClick", &GUIPopupGenericYesNo::YesButtonOnClick)
        .Method("NoButtonOnClick", &GUIPopupGenericYesNo::NoButtonOnClick);
}

void GUIPopupGenericYesNo::Start() {
    GUIPopupPage::Start();
    if (m_titleText) ShowTitle(m_titleText.Get(), PopupTexts::kTitleText);
    ShowYesNoDescription();
    m_isCloseYes = GetBoolExtra(PopupTexts::kClosePressYes, m_isCloseYes);
    m_isCloseNo = GetBoolExtra(PopupTexts::kClosePressNo, m_isCloseNo);
    m_callback = GetObjectExtra<::UI::BoolAction>(PopupTexts::kCallback, nullptr);
}

// "descriptionExtra" gives the values of "descriptionId"; without an id, a text there is shown
// as it is and a list of values shows nothing.
void GUIPopupGenericYesNo::ShowYesNoDescription() const {
    StringTMSettings* const label = m_descriptionText.Get();
    const std::string* const id = StringExtra(PopupTexts::kDescriptionId);
    if (id) {
        // A text under "descriptionExtra" gives null values here, so the id is then shown
        // unformatted.
        ShowStringId(label, *id, ValuesExtra(PopupTexts::kDescriptionExtra));
    } else if (HasExtra(PopupTexts::kDescriptionExtra)) {
        // The key being present is enough to pass over "descriptionText", even when the label ends
        // up empty.
        const std::string* const text = StringExtra(PopupTexts::kDescriptionExtra);
        ShowLiteral(label, text ? *text : std::string());
    } else {
        ShowLiteral(label, GetStringExtra(PopupTexts::kDescriptionText, {}));
    }
}

void GUIPopupGenericYesNo::OnCancel() {
    GUIPopupPage::OnCancel();
    NoButtonOnClick();
}

void GUIPopupGenericYesNo::YesButtonOnClick() {
    // The callback is tested inside the lambda because Answer receives a non-empty action even
    // when the extras gave no callback.
    Answer([this] { if (m_callback) m_callback(true); }, m_isCloseYes);
}

void GUIPopupGenericYesNo::NoButtonOnClick() {
    Answer([this] { if (m_callback) m_callback(false); }, m_isCloseNo);
}

}  // namespace ZK::UI

#pragma once

#include "engine/core/object.h"
#include "gui/screens/popups/gui_popup_page.h"

class StringTMSettings;

namespace ZK::UI {

// The yes/no question of the generic popups, with or without a title.
class GUIPopupGenericYesNo : public GUIPopupPage {
    ENGINE_COMPONENT_NAMED(GUIPopupGenericYesNo, "ZK.UI.GUIPopupGenericYesNo")
public:
    static void Describe(engine::TypeBuilder<GUIPopupGenericYesNo>& type);

    // Input off, then the labels, the close flags and the callback from the extras.
    void Start() override;
    // The back key answers no.
    void OnCancel() override;

    // The button sound, the callback with true or false, then the popup closes unless
    // "closePressYes" or "closePressNo" was false.
    void YesButtonOnClick();
    void NoButtonOnClick();

private:
    void ShowYesNoDescription() const;

    ::UI::BoolAction m_callback;
    engine::Ref<StringTMSettings> m_titleText;
    engine::Ref<StringTMSettings> m_descriptionText;
    bool m_isCloseYes = true;
    bool m_isCloseNo = true;
};

}  // namespace ZK::UI

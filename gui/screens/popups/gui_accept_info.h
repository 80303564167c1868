#pragma once

#include "engine/core/object.h"
#include "gui/screens/popups/gui_popup_page.h"

class StringTMSettings;

namespace ZK::UI {

// The accept box of the generic popups, with or without a title.
class GUIAcceptInfo : public GUIPopupPage {
    ENGINE_COMPONENT_NAMED(GUIAcceptInfo, "ZK.UI.GUIAcceptInfo")
public:
    static void Describe(engine::TypeBuilder<GUIAcceptInfo>& type);

    // Input off, then the labels, the close flag and the callback from the extras.
    void Start() override;
    // The back key accepts.
    void OnCancel() override;

    // The button sound, the callback, then the popup closes unless "closePressAccept" was false.
    void AcceptButtonOnClick();

private:
    ::UI::Action m_callback;
    engine::Ref<StringTMSettings> m_titleText;
    engine::Ref<StringTMSettings> m_descriptionText;
    bool m_isClosePressAccept = true;
};

}  // namespace ZK::UI

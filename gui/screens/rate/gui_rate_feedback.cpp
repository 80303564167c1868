/*
 * Connects the feedback page's buttons and the back key to the shared GUIRate helpers, which play
 * the sound themselves; accepting switches page inside the popup, while closing or going back
 * leaves it.
 */
#include "gui/screens/rate/gui_rate_feedback.h"

#include "gui/screens/const_gui.h"
#include "gui/screens/rate/gui_rate.h"

namespace ZK::UI {

void GUIRateFeedback::Describe(engine::TypeBuilder<GUIRateFeedback>& type) {
    type.Base<::UI::GUIBase>()
        .Method("AcceptButtonOnClick", &GUIRateFeedback::AcceptButtonOnClick)
        .Method("CloseButtonOnClick", &GUIRateFeedback::CloseButtonOnClick);
}

void GUIRateFeedback::OnCancel() {
    GUIBase::OnCancel();
    CloseButtonOnClick();
}

void GUIRateFeedback::AcceptButtonOnClick() { GUIRate::ShowPage(*this, ::UI::ConstGUI::Rate::thanksFeedback); }

void GUIRateFeedback::CloseButtonOnClick() { GUIRate::CloseButtonOnClick(); }

}  // namespace ZK::UI

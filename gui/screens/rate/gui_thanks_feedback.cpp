/*
 * Sends both ways out of the thanks page, the accept button and the cancel action, through
 * GUIRate::CloseButtonOnClick, so they end alike.
 */
#include "gui/screens/rate/gui_thanks_feedback.h"

#include "gui/screens/rate/gui_rate.h"

namespace ZK::UI {

void GUIThanksFeedback::Describe(engine::TypeBuilder<GUIThanksFeedback>& type) {
    type.Base<::UI::GUIBase>().Method("AcceptButtonOnClick", &GUIThanksFeedback::AcceptButtonOnClick);
}

void GUIThanksFeedback::OnCancel() {
    GUIBase::OnCancel();
    AcceptButtonOnClick();
}

void GUIThanksFeedback::AcceptButtonOnClick() { GUIRate::CloseButtonOnClick(); }

}  // namespace ZK::UI

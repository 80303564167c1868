#pragma once

#include "engine/core/object.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// The feedback request page of the rate popup.
class GUIRateFeedback : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIRateFeedback, "ZK.UI.GUIRateFeedback")
public:
    static void Describe(engine::TypeBuilder<GUIRateFeedback>& type);

    void OnCancel() override;
    // The button sound and the thanks page.
    void AcceptButtonOnClick();
    void CloseButtonOnClick();
};

}  // namespace ZK::UI

#pragma once

#include "engine/core/object.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// The thanks page of the rate popup; accepting closes the popup.
class GUIThanksFeedback : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIThanksFeedback, "ZK.UI.GUIThanksFeedback")
public:
    static void Describe(engine::TypeBuilder<GUIThanksFeedback>& type);

    void OnCancel() override;
    void AcceptButtonOnClick();
};

}  // namespace ZK::UI

#pragma once

#include "gui/screens/gui_base.h"

// The screen of the balance section's indicator, carried by the runner's balance input; it adds
// nothing to a screen.
class GUIBalanceIndicator : public UI::GUIBase {
    ENGINE_COMPONENT(GUIBalanceIndicator)
public:
    static void Describe(engine::TypeBuilder<GUIBalanceIndicator>& type) { type.Base<UI::GUIBase>(); }
};

#pragma once

#include "engine/core/component.h"
#include "gui/screens/i_gui_transition.h"

namespace UI {

// A component that shows and hides the screen on its object.
class GUITransitionBase : public engine::Component, public IGUITransition {
    ENGINE_COMPONENT_NAMED(GUITransitionBase, "UI.GUITransitionBase")
};

}  // namespace UI

#pragma once

#include "engine/core/type_registry.h"
#include "gui/screens/gui_sub_gui_base.h"

namespace ZK::UI {

// The social popup (36): the login invitations (pages 0 and 1), the reward after the first
// login (2) and the feed post (3), chosen by the extra "index".
class GUIFacebook : public ::UI::GUISubGUIBase {
    ENGINE_COMPONENT_NAMED(GUIFacebook, "ZK.UI.GUIFacebook")
public:
    static void Describe(engine::TypeBuilder<GUIFacebook>& type) { type.Base<::UI::GUISubGUIBase>(); }
};

}  // namespace ZK::UI

#pragma once

#include "gui/screens/gui_sub_gui_base.h"

namespace ZK::UI {

// The screenshot share popup (screen 40): its pages (ConstGUI::shareScreen) render the result
// picture of the run and hand it to the image popup (41).
class GUI_ShareScreen : public ::UI::GUISubGUIBase {
    ENGINE_COMPONENT_NAMED(GUI_ShareScreen, "ZK.UI.GUI_ShareScreen")
public:
    static void Describe(engine::TypeBuilder<GUI_ShareScreen>& type) { type.Base<::UI::GUISubGUIBase>(); }
};

}  // namespace ZK::UI

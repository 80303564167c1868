#pragma once

#include "engine/core/type_registry.h"
#include "gui/screens/gui_sub_gui_base.h"

// Screen 31, the container of the offer pop-ups: the page is chosen by the extra "index".
class GUI_Push : public UI::GUISubGUIBase {
    ENGINE_COMPONENT(GUI_Push)
public:
    static void Describe(engine::TypeBuilder<GUI_Push>& type) { type.Base<UI::GUISubGUIBase>(); }
};

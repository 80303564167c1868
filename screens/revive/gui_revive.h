#pragma once

#include "gui/screens/gui_sub_gui_base.h"

// The revive container (screen 15): the endless and the missions page.
class GUIRevive : public UI::GUISubGUIBase {
    ENGINE_COMPONENT(GUIRevive)
public:
    static void Describe(engine::TypeBuilder<GUIRevive>& type) { type.Base<UI::GUISubGUIBase>(); }
};

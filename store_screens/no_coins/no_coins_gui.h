#pragma once

#include "gui/screens/gui_sub_gui_base.h"

// The not-enough-currency popup (screen 9): pages for missing coins, gems, either, and premium
// coins, chosen by the extra "index".
class NoCoinsGUI : public UI::GUISubGUIBase {
    ENGINE_COMPONENT(NoCoinsGUI)
public:
    static void Describe(engine::TypeBuilder<NoCoinsGUI>& type) { type.Base<UI::GUISubGUIBase>(); }
};

#pragma once

#include "gui/screens/gui_sub_gui_base.h"

// The transaction result popup (screen 11): pages for a failed or successful purchase, a
// watched video and a bought starter pack, chosen by the extra "index".
class GUITransactionInfo : public UI::GUISubGUIBase {
    ENGINE_COMPONENT(GUITransactionInfo)
public:
    static void Describe(engine::TypeBuilder<GUITransactionInfo>& type) { type.Base<UI::GUISubGUIBase>(); }
};

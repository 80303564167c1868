#pragma once

#include "gui/screens/gui_sub_gui_base.h"

namespace ZK::UI {

// The container of the generic popups (screen 32); its pages are the message boxes indexed by
// ConstGUI::PopupGeneric.
class GUIPopupsGenerics : public ::UI::GUISubGUIBase {
    ENGINE_COMPONENT_NAMED(GUIPopupsGenerics, "ZK.UI.GUIPopupsGenerics")
public:
    static void Describe(engine::TypeBuilder<GUIPopupsGenerics>& type) { type.Base<::UI::GUISubGUIBase>(); }
};

}  // namespace ZK::UI

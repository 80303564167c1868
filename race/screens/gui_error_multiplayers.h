#pragma once

#include "engine/core/world.h"
#include "gui/screens/gui_sub_gui_base.h"

namespace ZK::UI {

// The race's error screen (screen 20): the pages "no pickup selected" (0), "connection lost"
// (1) and "too few pickups" (2).
class GUIErrorMultiplayers : public ::UI::GUISubGUIBase {
    ENGINE_COMPONENT_NAMED(GUIErrorMultiplayers, "ZK.UI.GUIErrorMultiplayers")
public:
    static void Describe(engine::TypeBuilder<GUIErrorMultiplayers>& type) {
        type.Base<::UI::GUISubGUIBase>().Method("CloseButtonOnClick", &GUIErrorMultiplayers::CloseButtonOnClick);
    }

    // Goes back, closing the screen.
    void CloseButtonOnClick();

    // The container a page stands in, or null.
    static GUIErrorMultiplayers* Of(const engine::Component& page);
    // Random pickups on the race home of the world, when it is open.
    static void EquipRandomPickupsOnHome(const engine::World& world);
};

}  // namespace ZK::UI

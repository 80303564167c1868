#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

class GUIErrorMultiplayers;

// Page 0: a slot is empty; its button equips random pickups on the race home.
class GUIErrorPickupsNoSelected : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIErrorPickupsNoSelected, "ZK.UI.GUIErrorPickupsNoSelected")
public:
    static void Describe(engine::TypeBuilder<GUIErrorPickupsNoSelected>& type);

    void Start() override;
    void EquipButtonOnClick();
    void OnCancel() override;

private:
    engine::Ref<GUIErrorMultiplayers> m_gui;
};

}  // namespace ZK::UI

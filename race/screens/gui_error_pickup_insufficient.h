#pragma once

#include "engine/core/object.h"
#include "engine/core/type_registry.h"
#include "gui/language/components/string_tm_settings.h"
#include "gui/screens/gui_base.h"

namespace ZK::UI {

// Page 2: too few pickups; its button leads to the pickup box shop.
class GUIErrorPickupInsufficient : public ::UI::GUIBase {
    ENGINE_COMPONENT_NAMED(GUIErrorPickupInsufficient, "ZK.UI.GUIErrorPickupInsufficient")
public:
    static void Describe(engine::TypeBuilder<GUIErrorPickupInsufficient>& type);

    void Start() override;
    void OnClick();
    void OnCancel() override;
    static bool HasMinMultiplayerConsumable();

private:
    engine::Ref<::StringTMSettings> m_buttonText;
};

}  // namespace ZK::UI

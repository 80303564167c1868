#pragma once

#include "engine/core/type_registry.h"
#include "store_screens/custom/gui_store_custom_base.h"

namespace ZK::UI {

// Page 3 of the customisation store: the head parts the selected runner may wear.
class GUIHatCustom : public GUIStoreCustomBase {
    ENGINE_COMPONENT_NAMED(GUIHatCustom, "ZK.UI.GUIHatCustom")
public:
    static void Describe(engine::TypeBuilder<GUIHatCustom>& type) { DescribePage(type); }

    Store::TovoInventory::PartList GetProducts() const override;

protected:
    CustomizationPart part() const override { return CustomizationPart::H; }
};

}  // namespace ZK::UI

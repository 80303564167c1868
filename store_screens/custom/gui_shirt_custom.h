#pragma once

#include "engine/core/type_registry.h"
#include "store_screens/custom/gui_store_custom_base.h"

namespace ZK::UI {

// Page 4 of the customisation store: the chest parts the selected runner may wear.
class GUIShirtCustom : public GUIStoreCustomBase {
    ENGINE_COMPONENT_NAMED(GUIShirtCustom, "ZK.UI.GUIShirtCustom")
public:
    static void Describe(engine::TypeBuilder<GUIShirtCustom>& type) { DescribePage(type); }

    Store::TovoInventory::PartList GetProducts() const override;

protected:
    CustomizationPart part() const override { return CustomizationPart::C; }
};

}  // namespace ZK::UI

#pragma once

#include "engine/core/type_registry.h"
#include "store_screens/custom/gui_store_custom_base.h"

namespace ZK::UI {

// Page 2 of the customisation store: the boots parts the selected runner may wear.
class GUIBootsCustom : public GUIStoreCustomBase {
    ENGINE_COMPONENT_NAMED(GUIBootsCustom, "ZK.UI.GUIBootsCustom")
public:
    static void Describe(engine::TypeBuilder<GUIBootsCustom>& type) { DescribePage(type); }

    Store::TovoInventory::PartList GetProducts() const override;

protected:
    CustomizationPart part() const override { return CustomizationPart::B; }
};

}  // namespace ZK::UI

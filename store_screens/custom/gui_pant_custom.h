#pragma once

#include "engine/core/type_registry.h"
#include "store_screens/custom/gui_store_custom_base.h"

namespace ZK::UI {

// Page 5 of the customisation store: the legs parts the selected runner may wear.
class GUIPantCustom : public GUIStoreCustomBase {
    ENGINE_COMPONENT_NAMED(GUIPantCustom, "ZK.UI.GUIPantCustom")
public:
    static void Describe(engine::TypeBuilder<GUIPantCustom>& type) { DescribePage(type); }

    Store::TovoInventory::PartList GetProducts() const override;

protected:
    CustomizationPart part() const override { return CustomizationPart::L; }
};

}  // namespace ZK::UI

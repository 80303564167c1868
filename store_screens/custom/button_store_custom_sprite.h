#pragma once

#include <string>

#include "engine/core/type_registry.h"
#include "store_screens/custom/button_store_custom_base.h"

namespace ZK::UI {

// The item button of the runner and part pages: shows the item's icon in its image.
class ButtonStoreCustomSprite : public ButtonStoreCustomBase<const engine::ui::Image*> {
    ENGINE_COMPONENT_NAMED(ButtonStoreCustomSprite, "ZK.UI.ButtonStoreCustomSprite")
public:
    static void Describe(engine::TypeBuilder<ButtonStoreCustomSprite>& type);

    // The product and its currencies; the icon, or no icon when there is none.
    void Setting(const std::string& id, const engine::ui::Image* obj) override;

    engine::ui::Image* iconSprite() const { return m_iconSprite.Get(); }

private:
    engine::Ref<engine::ui::Image> m_iconSprite;
};

}  // namespace ZK::UI

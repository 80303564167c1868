/*
 * Binds an item button to a product id through its base, then puts the given icon in its image.
 */
#include "store_screens/custom/button_store_custom_sprite.h"

#include "engine/ui/image.h"
#include "store_screens/custom/store_custom_icons.h"

namespace ZK::UI {

void ButtonStoreCustomSprite::Describe(engine::TypeBuilder<ButtonStoreCustomSprite>& type) {
    DescribeCore(type);
    type.Field("m_iconSprite", &ButtonStoreCustomSprite::m_iconSprite);
}

void ButtonStoreCustomSprite::Setting(const std::string& id, const engine::ui::Image* const obj) {
    SettingProduct(id);
    // obj may be null for an item without an icon.
    StoreCustomIcons::Show(m_iconSprite.Get(), obj);
}

}  // namespace ZK::UI

/*
 * Looks up an icon image by id in an item list and copies its look onto another image; Find's
 * result can go straight into Show, null included.
 */
#include "store_screens/custom/store_custom_icons.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "gui/widgets/lists/item_list.h"

namespace ZK::UI::StoreCustomIcons {

const engine::ui::Image* Find(const ItemList* const list, const std::string_view id) {
    const engine::Object* const found = list ? list->GetObject(id) : nullptr;
    // A template named by asset path reads as its first component, the image itself.
    if (const auto* const image = dynamic_cast<const engine::ui::Image*>(found)) return image;
    // Otherwise the entry may be a whole object, whose image component is taken; a null entry
    // fails both casts and gives null.
    const auto* const icon = dynamic_cast<const engine::GameObject*>(found);
    return icon ? icon->GetComponent<engine::ui::Image>() : nullptr;
}

void Show(engine::ui::Image* const target, const engine::ui::Image* const icon) {
    if (!target) return;
    // Done before the null check, so a missing icon also hides what an earlier item left on the
    // target.
    target->SetEnabled(icon != nullptr);
    if (!icon) return;
    target->sprite = icon->sprite;
    target->color = icon->color;
}

}  // namespace ZK::UI::StoreCustomIcons

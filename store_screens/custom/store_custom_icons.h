#pragma once

#include <string_view>

class ItemList;

namespace engine::ui {
class Image;
}

namespace ZK::UI::StoreCustomIcons {

// The icon of that id in the list: the image of the icon template the list names (ids match
// ignoring case); null when the list, the id or its image is missing.
const engine::ui::Image* Find(const ItemList* list, std::string_view id);
// The target shows the icon's sprite and colour; without an icon it shows none.
void Show(engine::ui::Image* target, const engine::ui::Image* icon);

}  // namespace ZK::UI::StoreCustomIcons

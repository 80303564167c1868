/*
 * Picks a country's flag sprite from a list of images, falling back to the list's default entry.
 */
#include "race/finish/flag_sprites.h"

#include "engine/ui/image.h"
#include "gui/widgets/lists/item_list.h"

namespace RaceFlags {

std::string FlagSprite(const ItemList* const flags, const std::string_view country) {
    if (!flags) return {};
    // An empty country skips the lookup and goes straight to the default flag.
    const engine::ui::Image* flag = country.empty() ? nullptr : flags->GetObject<engine::ui::Image>(country);
    if (!flag) flag = flags->GetObject<engine::ui::Image>(kDefaultFlag);
    return flag ? flag->sprite : std::string();
}

}  // namespace RaceFlags

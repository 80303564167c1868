#pragma once

#include <string_view>
#include <vector>

#include "economy/products/tovo_character_customization_part_product.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "foundation/keys/customization_part.h"
#include "screens/sets/item_list_container.h"

namespace ZK::UI {

// One part slot of a set page: its clothing part, the part's icon and, on the buying pages, a
// bought marker and the group dimmed once the part is bought.
struct SetPartSlot {
    CustomizationPart part = CustomizationPart::H;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::GameObject> boughtMarker;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("part", &SetPartSlot::part)
            .Field("icon", &SetPartSlot::icon)
            .Field("boughtMarker", &SetPartSlot::boughtMarker)
            .Field("canvasGroup", &SetPartSlot::canvasGroup);
    }
};

using PartProducts = std::vector<Store::TovoCharacterCustomizationPartProduct*>;

// The first slot whose part is named by the id's first letter (either case); null when none.
const SetPartSlot* FindSlot(const std::vector<SetPartSlot>& slots, std::string_view productId);
// Each product's slot shows the product's icon; with `showBought`, a bought product's slot
// shows its marker and is dimmed to 0.4.
void ShowParts(const std::vector<SetPartSlot>& slots, const std::vector<ItemListEntry>& icons,
               const PartProducts& products, bool showBought);

}  // namespace ZK::UI

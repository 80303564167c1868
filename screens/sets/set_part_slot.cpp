/*
 * Matches part products to the slots of a page and draws them; the link between the two is the
 * first letter of the product id. ShowParts uses FindSlot for each product and skips those that
 * have no slot.
 */
#include "screens/sets/set_part_slot.h"

#include <cctype>

#include "character/customization/customization_token.h"

namespace ZK::UI {

namespace {
constexpr float kBoughtAlpha = 0.4f;
}

const SetPartSlot* FindSlot(const std::vector<SetPartSlot>& slots, const std::string_view productId) {
    if (productId.empty()) return nullptr;
    // toupper is undefined for negative values, hence the cast to unsigned char first. An id
    // starting with h is looked up as H.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(productId.front())));
    const std::optional<CustomizationPart> part = CustomizationToken::PartOf(std::string_view(&letter, 1));
    if (!part) return nullptr;
    for (const SetPartSlot& slot : slots) {
        if (slot.part == *part) return &slot;
    }
    return nullptr;
}

void ShowParts(const std::vector<SetPartSlot>& slots, const std::vector<ItemListEntry>& icons,
               const PartProducts& products, const bool showBought) {
    for (const Store::TovoCharacterCustomizationPartProduct* const product : products) {
        const SetPartSlot* const slot = product ? FindSlot(slots, product->id()) : nullptr;
        if (!slot) continue;
        if (engine::ui::Image* const icon = slot->icon.Get()) icon->sprite = FindSprite(icons, product->id());
        // Marker and dimming are only ever switched on here, so an unbought part keeps whatever
        // state its slot already had.
        if (!showBought || !product->IsBought()) continue;
        if (engine::GameObject* const marker = slot->boughtMarker.Get()) marker->SetActive(true);
        if (engine::ui::CanvasGroup* const group = slot->canvasGroup.Get()) group->alpha = kBoughtAlpha;
    }
}

}  // namespace ZK::UI

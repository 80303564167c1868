/*
 * Holds one pickup kind in a slot and keeps the count of the item entry it came from in balance.
 * Hold takes a unit from the entry and copies its kind and sprite; SetItem first returns the unit
 * of the entry held before.
 */
#include "race/screens/gui_button_pickup.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "race/screens/gui_button_item_multiplayer.h"

namespace ZK::UI {

void GUIButtonPickup::Describe(engine::TypeBuilder<GUIButtonPickup>& type) {
    type.Field("m_pickupIconSelected", &GUIButtonPickup::m_pickupIconSelected)
        .Field("m_indexSlot", &GUIButtonPickup::m_indexSlot)
        .Field("m_bgSelect", &GUIButtonPickup::m_bgSelect);
}

void GUIButtonPickup::SetItem(GUIButtonItemMultiplayer* const item) {
    // Giving back comes before taking, so setting the same entry again goes +1 then -1 and leaves
    // its count unchanged.
    if (GUIButtonItemMultiplayer* const held = m_itemMultiplayer.Get()) {
        held->AddItem();
        m_itemMultiplayer = {};
    }
    if (item) {
        Hold(*item);
        return;
    }
    m_multiplayerConsumableType = MultiplayerConsumableType::None;
    ShowIcon(false);
}

// AddItem is not called on an entry already held, so on a filled slot that entry's count would
// stay one too low.
void GUIButtonPickup::Setting(GUIButtonItemMultiplayer* const item) {
    if (item) {
        Hold(*item);
    } else {
        ShowIcon(false);
    }
}

void GUIButtonPickup::Hold(GUIButtonItemMultiplayer& item) {
    ShowIcon(true);
    m_itemMultiplayer = engine::Ref<GUIButtonItemMultiplayer>(&item);
    item.RemoveItem();
    m_multiplayerConsumableType = item.multiplayerConsumableType();
    if (engine::ui::Image* const icon = m_pickupIconSelected.Get()) icon->sprite = item.sprite();
}

// Clears just the sprite and the kind; the entry stays held, and a later SetItem still returns its
// unit.
void GUIButtonPickup::Reset() {
    if (engine::ui::Image* const icon = m_pickupIconSelected.Get()) icon->sprite.clear();
    m_multiplayerConsumableType = MultiplayerConsumableType::None;
}

void GUIButtonPickup::Select() {
    if (engine::ui::Image* const glow = m_bgSelect.Get()) glow->gameObject().SetActive(true);
}

void GUIButtonPickup::UnSelect() {
    if (engine::ui::Image* const glow = m_bgSelect.Get()) glow->gameObject().SetActive(false);
}

engine::ui::RectTransform* GUIButtonPickup::rectTranform() const {
    return gameObject().GetComponent<engine::ui::RectTransform>();
}

void GUIButtonPickup::ShowIcon(const bool visible) const {
    if (engine::ui::Image* const icon = m_pickupIconSelected.Get()) icon->gameObject().SetActive(visible);
}

}  // namespace ZK::UI

/*
 * Keeps the count and tint of one item entry in step with the inventory and the pickup slots. The
 * slots report through AddItem and RemoveItem, which move m_numberItemToConsume, while the
 * inventory reports through the stock event. Both paths, like SetButton, end in
 * QuantityConsumableUpdate, which computes the shown values afresh from the product's stock and
 * that counter.
 */
#include "race/screens/gui_button_item_multiplayer.h"

#include <cmath>

#include "economy/products/tovo_multiplayer_consumable_product.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_text.h"
#include "engine/ui/rect_transform.h"

namespace ZK::UI {

void GUIButtonItemMultiplayer::Describe(engine::TypeBuilder<GUIButtonItemMultiplayer>& type) {
    type.Field("m_numberAvailable", &GUIButtonItemMultiplayer::m_numberAvailable)
        .Field("m_imageItemSelected", &GUIButtonItemMultiplayer::m_imageItemSelected);
}

void GUIButtonItemMultiplayer::Awake() { m_stockChanged.Add(); }

// The callback is bound to this object, so the subscription has to end with it.
void GUIButtonItemMultiplayer::OnDestroy() { m_stockChanged.Remove(); }

void GUIButtonItemMultiplayer::SetButton(const std::string& sprite,
                                         ZK::Store::TovoMultiplayerConsumableProduct* const product) {
    if (engine::ui::Image* const icon = m_imageItemSelected.Get()) icon->sprite = sprite;
    // The entry keeps a plain pointer and does not own the product, which must stay alive as long
    // as the entry can read its stock. The slot counter is not reset here.
    m_productConsumable = product;
    QuantityConsumableUpdate();
}

// A stock of 5 with two slots holding the kind gives 5 + (-2) = 3.
float GUIButtonItemMultiplayer::available() const {
    return m_productConsumable ? m_productConsumable->stock() + static_cast<float>(m_numberItemToConsume) : 0.0f;
}

void GUIButtonItemMultiplayer::QuantityConsumableUpdate() {
    const int shown = static_cast<int>(std::trunc(available()));
    if (engine::ui::MeshText* const text = m_numberAvailable.Get()) text->text = std::to_string(shown);
    if (engine::ui::Image* const icon = m_imageItemSelected.Get()) {
        icon->color = available() <= 0.0f ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color::white();
    }
}

void GUIButtonItemMultiplayer::AddItem() {
    ++m_numberItemToConsume;
    QuantityConsumableUpdate();
}

void GUIButtonItemMultiplayer::RemoveItem() {
    --m_numberItemToConsume;
    QuantityConsumableUpdate();
}

const std::string& GUIButtonItemMultiplayer::sprite() const {
    // The function returns a reference, so the case without an icon needs a string that outlives
    // the call.
    static const std::string kNoSprite;
    const engine::ui::Image* const icon = m_imageItemSelected.Get();
    return icon ? icon->sprite : kNoSprite;
}

MultiplayerConsumableType GUIButtonItemMultiplayer::multiplayerConsumableType() const {
    return m_productConsumable ? m_productConsumable->type() : MultiplayerConsumableType::None;
}

engine::ui::RectTransform* GUIButtonItemMultiplayer::rectTranform() const {
    return gameObject().GetComponent<engine::ui::RectTransform>();
}

void GUIButtonItemMultiplayer::ProductStockChanged(KxLib::Store::Product* const product) {
    // The event reports stock changes of other products too; comparing ids limits the refresh to
    // this entry's own.
    if (product && m_productConsumable && product->id() == m_productConsumable->id()) QuantityConsumableUpdate();
}

}  // namespace ZK::UI

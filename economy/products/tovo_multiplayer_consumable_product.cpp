/*
 * Spends a pickup's stock, then broadcasts its type rather than the product; a request above the
 * stock returns false with nothing taken or announced.
 */
#include "economy/products/tovo_multiplayer_consumable_product.h"

#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace ZK::Store {

bool TovoMultiplayerConsumableProduct::Consume(const int quantity) {
    const float amount = static_cast<float>(quantity);
    if (stock() < amount) return false;
    Take(amount);
    Messenger::Broadcast<MultiplayerConsumableType>(TovoEvent::InventoryEvents::MultiplayerConsumableUsed, type());
    return true;
}

}  // namespace ZK::Store

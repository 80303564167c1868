/*
 * Spends a consumable's stock and then broadcasts the product itself; a request above the stock
 * returns false before anything is taken or announced.
 */
#include "economy/products/tovo_consumable_product.h"

#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace ZK::Store {

bool TovoConsumableProduct::Consume(const int quantity) {
    const float amount = static_cast<float>(quantity);
    if (stock() < amount) return false;
    Take(amount);
    Messenger::Broadcast<TovoConsumableProduct*>(TovoEvent::InventoryEvents::ConsumableUsed, this);
    return true;
}

}  // namespace ZK::Store

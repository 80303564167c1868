#pragma once

#include "foundation/keys/multiplayer_consumable_type.h"
#include "economy/products/tovo_typed_product.h"

namespace ZK::Store {

// A race pickup, found by its pickup type.
class TovoMultiplayerConsumableProduct : public TovoTypedProduct<MultiplayerConsumableType> {
public:
    using TovoTypedProduct::TovoTypedProduct;

    // When the stock covers q: takes q and raises MultiplayerConsumableUsed with the type; else
    // false.
    bool Consume(int quantity);
};

}  // namespace ZK::Store

#pragma once

#include "foundation/keys/consumable_type.h"
#include "economy/products/tovo_typed_product.h"

namespace ZK::Store {

// A run consumable, found by its consumable type.
class TovoConsumableProduct : public TovoTypedProduct<ConsumableType> {
public:
    using TovoTypedProduct::TovoTypedProduct;

    // When the stock covers q: takes q and raises ConsumableUsed with the product; else false.
    bool Consume(int quantity);
};

}  // namespace ZK::Store

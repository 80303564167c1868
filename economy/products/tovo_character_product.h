#pragma once

#include "foundation/keys/character_type.h"
#include "economy/products/tovo_typed_product.h"

namespace ZK::Store {

// A runner, found by its character type.
class TovoCharacterProduct : public TovoTypedProduct<CharacterType> {
public:
    using TovoTypedProduct::TovoTypedProduct;
};

}  // namespace ZK::Store

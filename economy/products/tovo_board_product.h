#pragma once

#include "foundation/keys/board_type.h"
#include "economy/products/tovo_typed_product.h"

namespace ZK::Store {

// A board, found by its board type.
class TovoBoardProduct : public TovoTypedProduct<BoardType> {
public:
    using TovoTypedProduct::TovoTypedProduct;
};

}  // namespace ZK::Store

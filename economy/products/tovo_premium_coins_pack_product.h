#pragma once

#include "economy/products/tovo_pack_coins_product.h"

namespace ZK::Store {

// A pack of premium coins: its quantity counts premium coins.
class TovoPremiumCoinsPackProduct : public TovoPackCoinsProduct {
public:
    using TovoPackCoinsProduct::TovoPackCoinsProduct;
};

}  // namespace ZK::Store

/*
 * Scales the raw coin count at each read, so a changed factor shows at once: 1000 at 1.5 gives
 * 1500.
 */
#include "economy/products/tovo_pack_coins_product.h"

#include "economy/products/product_texts.h"
#include "economy/products/remote_factor.h"

namespace ZK::Store {

int TovoPackCoinsProduct::quantityCoins() const {
    return static_cast<int>(ScaleByRemote(static_cast<float>(m_quantityCoins), ProductTexts::kIapsProductsMultiplier));
}

}  // namespace ZK::Store

#pragma once

#include <string>

#include "economy/products/tovo_iap_product.h"

namespace ZK::Store {

// A coin pack. Its quantity reads scaled by "iaps_products_multiplier"; it is set raw.
class TovoPackCoinsProduct : public TovoIAPProduct {
public:
    explicit TovoPackCoinsProduct(const ProductDefinition& definition)
        : TovoIAPProduct(definition),
          m_quantityCoins(definition.m_quantityCoins),
          m_icon(definition.m_icon),
          m_offerId(definition.m_offerId) {}

    // The raw count x "iaps_products_multiplier", rounded half to even.
    int quantityCoins() const;
    void SetQuantityCoins(int quantityCoins) { m_quantityCoins = quantityCoins; }
    // The resource path of the pack's image.
    const std::string& icon() const { return m_icon; }
    const std::string& offerId() const { return m_offerId; }

private:
    int m_quantityCoins;
    std::string m_icon;
    std::string m_offerId;
};

}  // namespace ZK::Store

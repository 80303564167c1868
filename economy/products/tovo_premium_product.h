#pragma once

#include <string_view>
#include <vector>

#include "economy/products/bundle_entries.h"
#include "economy/products/tovo_product.h"

namespace ZK::Store {

// A bundle of currencies and products bought with game currency. Entry values are the defined
// quantities scaled by "iaps_products_multiplier" and rounded.
class TovoPremiumProduct : public TovoProduct {
public:
    struct Currency : BundleCurrency {
        float value() const;
    };
    struct Product : BundleProduct {
        float value() const;
    };

    explicit TovoPremiumProduct(const ProductDefinition& definition);

    const std::vector<Currency>& currencies() const { return m_currencies; }
    const std::vector<Product>& products() const { return m_products; }
    const Currency* GetCurrency(CurrencyType type) const;
    const Product* GetProduct(std::string_view productId) const;

private:
    std::vector<Currency> m_currencies;
    std::vector<Product> m_products;
};

}  // namespace ZK::Store

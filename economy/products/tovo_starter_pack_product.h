#pragma once

#include <string_view>
#include <vector>

#include "economy/products/bundle_entries.h"
#include "economy/products/tovo_iap_product.h"

namespace ZK::Store {

// A real-money pack of currencies and products: the starter packs, the one-time-offer pack and
// the weekend-offer packs.
class TovoStarterPackProduct : public TovoIAPProduct {
public:
    // Coins and premium coins scale by "iaps_products_multiplier"; other currencies do not.
    struct Currency : BundleCurrency {
        float value() const;
    };
    // Never scaled.
    struct Product : BundleProduct {
        float value() const;
    };

    explicit TovoStarterPackProduct(const ProductDefinition& definition);

    const std::vector<Currency>& currencies() const { return m_currencies; }
    const std::vector<Product>& products() const { return m_products; }
    const Currency* GetCurrency(CurrencyType type) const;
    const Product* GetProduct(std::string_view productId) const;
    // Sets the quantity of the first entry of that currency type; nothing when there is none.
    void SetCurrencyQuantity(CurrencyType type, float quantity);
    // Sets the quantity of the first entry of that product id; nothing when there is none.
    void SetProductQuantity(std::string_view productId, float quantity);

private:
    std::vector<Currency> m_currencies;
    std::vector<Product> m_products;
};

}  // namespace ZK::Store

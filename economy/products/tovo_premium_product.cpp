/*
 * Copies a bundle's defined entries at construction and scales them only when value() is called,
 * so the stored quantities stay raw and follow the current remote factor. A quantity of 5 at
 * factor 0.5 makes 2.5, which rounds to 2.
 */
#include "economy/products/tovo_premium_product.h"

#include "economy/products/bundle_lookup.h"
#include "economy/products/product_texts.h"
#include "economy/products/remote_factor.h"

namespace ZK::Store {

float TovoPremiumProduct::Currency::value() const { return ScaleByRemote(quantity, ProductTexts::kIapsProductsMultiplier); }

float TovoPremiumProduct::Product::value() const { return ScaleByRemote(quantity, ProductTexts::kIapsProductsMultiplier); }

TovoPremiumProduct::TovoPremiumProduct(const ProductDefinition& definition) : TovoProduct(definition) {
    for (const BundleCurrency& entry : definition.m_currencies) m_currencies.push_back({entry});
    for (const BundleProduct& entry : definition.m_products) m_products.push_back({entry});
}

// Points into this product's own vector, so the result must not outlive the product.
const TovoPremiumProduct::Currency* TovoPremiumProduct::GetCurrency(const CurrencyType type) const {
    return FindBundleCurrency(m_currencies, type);
}

const TovoPremiumProduct::Product* TovoPremiumProduct::GetProduct(const std::string_view productId) const {
    return FindBundleProduct(m_products, productId);
}

}  // namespace ZK::Store

/*
 * Builds a pack's contents from its definition and works out the amount that each entry stands
 * for. The constructor copies the definition's currencies and products into this class's own entry
 * types, so later quantity changes stay inside this product. Lookups and setters deal with the
 * stored raw quantity, while value() derives the rounded or scaled amount anew on each call.
 */
#include "economy/products/tovo_starter_pack_product.h"

#include <algorithm>

#include "economy/products/bundle_lookup.h"
#include "economy/products/product_texts.h"
#include "economy/products/remote_factor.h"

namespace ZK::Store {

float TovoStarterPackProduct::Currency::value() const {
    // The factor is applied on reading and never stored, so SetCurrencyQuantity takes the unscaled
    // amount.
    const bool scaled = type == CurrencyType::virtualCoin || type == CurrencyType::premiumCoin;
    return scaled ? ScaleByRemote(quantity, ProductTexts::kIapsProductsMultiplier) : RoundHalfEven(quantity);
}

float TovoStarterPackProduct::Product::value() const { return RoundHalfEven(quantity); }

TovoStarterPackProduct::TovoStarterPackProduct(const ProductDefinition& definition) : TovoIAPProduct(definition) {
    // The inner braces fill the base part of the derived struct from the definition's entry. Order
    // and repeated entries are kept as defined.
    for (const BundleCurrency& entry : definition.m_currencies) m_currencies.push_back({entry});
    for (const BundleProduct& entry : definition.m_products) m_products.push_back({entry});
}

const TovoStarterPackProduct::Currency* TovoStarterPackProduct::GetCurrency(const CurrencyType type) const {
    return FindBundleCurrency(m_currencies, type);
}

const TovoStarterPackProduct::Product* TovoStarterPackProduct::GetProduct(const std::string_view productId) const {
    return FindBundleProduct(m_products, productId);
}

void TovoStarterPackProduct::SetCurrencyQuantity(const CurrencyType type, const float quantity) {
    const auto found =
        std::find_if(m_currencies.begin(), m_currencies.end(), [type](const Currency& entry) { return entry.type == type; });
    if (found != m_currencies.end()) found->quantity = quantity;
}

void TovoStarterPackProduct::SetProductQuantity(const std::string_view productId, const float quantity) {
    const auto found = std::find_if(m_products.begin(), m_products.end(),
                                    [productId](const Product& entry) { return entry.productId == productId; });
    if (found != m_products.end()) found->quantity = quantity;
}

}  // namespace ZK::Store

/*
 * Prices a product and limits its stock. Raw prices stay in the definitions: the setters write
 * them unscaled, and GetPrice applies the remote factor and rounding at each call. Both getters
 * find their definition through FindDefinition, and Give changes stock through GiveWithin.
 */
#include "economy/products/tovo_product.h"

#include <algorithm>

#include "economy/products/remote_factor.h"

namespace ZK::Store {

TovoProduct::TovoProduct(const ProductDefinition& definition)
    : Product(definition.id, definition.name, definition.description, definition.stock),
      m_MultiplierVarName(definition.m_MultiplierVarName),
      m_priceDefinitions(definition.m_priceDefinitions),
      m_maxStock(definition.m_maxStock),
      m_facebookGift(definition.facebookGift),
      m_unlockOnPurchase(definition.unlockOnPurchase) {
    SetEquipped(definition.equipped);
}

int TovoProduct::MaxStockOf(const KxLib::Store::Product& product) {
    const auto* const tovoProduct = dynamic_cast<const TovoProduct*>(&product);
    return tovoProduct ? tovoProduct->maxStock() : 1;
}

// Takes a raw price: after setting 100 with a remote factor of 0.5, GetPrice returns 50. Does
// nothing when no definition has the currency.
void TovoProduct::SetPrice(const float newPrice, const CurrencyType currencyType) {
    for (TovoPriceDefinition& definition : m_priceDefinitions) {
        if (definition.m_currencyType == currencyType) definition.m_price = newPrice;
    }
}

void TovoProduct::SetPrice(const float newPrice) {
    if (!m_priceDefinitions.empty()) m_priceDefinitions.front().m_price = newPrice;
}

float TovoProduct::GetPrice(const CurrencyType currencyType) const {
    const TovoPriceDefinition* const definition = FindDefinition(currencyType);
    return definition ? Scaled(definition->m_price) : kNoPrice;
}

float TovoProduct::GetPriceOrigi(const CurrencyType currencyType) const {
    const TovoPriceDefinition* const definition = FindDefinition(currencyType);
    return definition ? RoundHalfEven(definition->m_price) : kNoPrice;
}

// The first definition wins when several share a currency.
const TovoPriceDefinition* TovoProduct::FindDefinition(const CurrencyType currencyType) const {
    const auto found = std::find_if(m_priceDefinitions.begin(), m_priceDefinitions.end(),
                                    [currencyType](const TovoPriceDefinition& d) { return d.m_currencyType == currencyType; });
    return found == m_priceDefinitions.end() ? nullptr : &*found;
}

void TovoProduct::Give(const float quantity) { GiveWithin(quantity, static_cast<float>(m_maxStock)); }

// An empty factor name skips the remote read, leaving only the rounding.
float TovoProduct::Scaled(const float price) const {
    if (m_MultiplierVarName.empty()) return RoundHalfEven(price);
    return ScaleByRemote(price, m_MultiplierVarName);
}

// With stock 3 and limit 5, giving 4 ends at 5 and giving -4 ends at 0. The limit must not be
// negative, because std::clamp requires ordered bounds.
void TovoProduct::GiveWithin(const float quantity, const float limit) {
    SetStock(std::clamp(stock() + quantity, 0.0F, limit));
}

}  // namespace ZK::Store

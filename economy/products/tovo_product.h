#pragma once

#include <string>
#include <vector>

#include "economy/products/product_definition.h"
#include "economy/products/tovo_price_definition.h"
#include "economy/store/product.h"

namespace ZK::Store {

// A product priced in game currencies. Prices are whole numbers held as floats: the defined
// price times the remote factor named by m_MultiplierVarName (read at every call), rounded half
// to even; -1 when the product has no price in the asked currency.
class TovoProduct : public KxLib::Store::Product {
public:
    static constexpr float kNoPrice = -1.0F;

    explicit TovoProduct(const ProductDefinition& definition);

    const std::string& multiplierVarName() const { return m_MultiplierVarName; }
    const std::vector<TovoPriceDefinition>& priceDefinitions() const { return m_priceDefinitions; }
    int maxStock() const { return m_maxStock; }
    // The product's max stock; 1 for a store product of another kind, owned once as the game's
    // products by default.
    static int MaxStockOf(const KxLib::Store::Product& product);
    bool facebookGift() const { return m_facebookGift; }
    bool unlockOnPurchase() const { return m_unlockOnPurchase; }

    // Sets the price of every definition in that currency.
    virtual void SetPrice(float newPrice, CurrencyType currencyType);
    // Sets the price of the first definition, whatever its currency.
    void SetPrice(float newPrice);
    virtual float GetPrice(CurrencyType currencyType) const;
    // The defined price without the remote factor.
    virtual float GetPriceOrigi(CurrencyType currencyType) const;
    // Stock + quantity, kept within 0 .. maxStock.
    void Give(float quantity) override;

protected:
    std::vector<TovoPriceDefinition>& priceDefinitionsToChange() { return m_priceDefinitions; }
    // price x the product's remote factor (none when the name is empty), rounded half to even.
    float Scaled(float price) const;
    // Stock + quantity, kept within 0 .. limit.
    void GiveWithin(float quantity, float limit);

private:
    const TovoPriceDefinition* FindDefinition(CurrencyType currencyType) const;

    std::string m_MultiplierVarName;
    std::vector<TovoPriceDefinition> m_priceDefinitions;
    int m_maxStock;
    bool m_facebookGift;
    bool m_unlockOnPurchase;
};

}  // namespace ZK::Store

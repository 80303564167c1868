#pragma once

#include "foundation/keys/power_up_upgrade_type.h"
#include "economy/products/tovo_typed_product.h"

namespace ZK::Store {

// A power-up upgrade: one price definition per level, in level order. Its stock is the level
// bought so far, and its price is the next level's.
class TovoUpgradeProduct : public TovoTypedProduct<PowerUpUpgradeType> {
public:
    using TovoTypedProduct::TovoTypedProduct;

    int maxLevel() const { return static_cast<int>(priceDefinitions().size()); }
    int currentLevel() const { return static_cast<int>(stock()); }

    // The price of that level (limited to the defined levels) when it is defined in that
    // currency; -1 otherwise or without definitions.
    float GetPrice(int level, CurrencyType currencyType) const;
    void SetPrice(int level, float newPrice, CurrencyType currencyType);
    // The next level's price.
    float GetPrice(CurrencyType currencyType) const override;
    // Stock + quantity, kept within 0 .. maxLevel.
    void Give(float quantity) override;

    using TovoProduct::SetPrice;

private:
    // Null without definitions, or when the level is defined in another currency.
    const TovoPriceDefinition* LevelDefinition(int level, CurrencyType currencyType) const;
};

}  // namespace ZK::Store

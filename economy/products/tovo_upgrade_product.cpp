/*
 * Prices an upgrade by level, the level being an index into the price definitions. Reads and
 * writes of a level's price both go through LevelDefinition, which limits the level and checks the
 * currency.
 */
#include "economy/products/tovo_upgrade_product.h"

#include <algorithm>

namespace ZK::Store {

float TovoUpgradeProduct::GetPrice(const int level, const CurrencyType currencyType) const {
    const TovoPriceDefinition* const definition = LevelDefinition(level, currencyType);
    return definition ? Scaled(definition->m_price) : kNoPrice;
}

void TovoUpgradeProduct::SetPrice(const int level, const float newPrice, const CurrencyType currencyType) {
    if (LevelDefinition(level, currencyType)) {
        // LevelDefinition hands out a const pointer, so the same clamp is repeated on the
        // changeable list; both must pick the same index. The stored price is unscaled.
        priceDefinitionsToChange()[static_cast<std::size_t>(std::clamp(level, 0, maxLevel() - 1))].m_price = newPrice;
    }
}

// With five definitions and a stock of 5, the level is limited to index 4, so a full upgrade still
// reports the last price.
float TovoUpgradeProduct::GetPrice(const CurrencyType currencyType) const { return GetPrice(currentLevel(), currencyType); }

void TovoUpgradeProduct::Give(const float quantity) { GiveWithin(quantity, static_cast<float>(maxLevel())); }

const TovoPriceDefinition* TovoUpgradeProduct::LevelDefinition(const int level, const CurrencyType currencyType) const {
    // Must come before the clamp, whose upper bound would be -1 without definitions, below its
    // lower bound of 0.
    if (priceDefinitions().empty()) return nullptr;
    const TovoPriceDefinition& definition =
        priceDefinitions()[static_cast<std::size_t>(std::clamp(level, 0, maxLevel() - 1))];
    return definition.m_currencyType == currencyType ? &definition : nullptr;
}

}  // namespace ZK::Store

/*
 * Finds a currency's name by position, so the order of the array must follow the enumerator
 * values.
 */
#include "foundation/keys/currency_type.h"

#include <array>
#include <cstddef>

std::string_view CurrencyTypeName(const CurrencyType type) {
    static constexpr std::array<std::string_view, 8> kNames = {"virtualCoin", "premiumCoin", "characterCoin",
                                                              "boardCoin",   "hatCoin",     "shoesCoin",
                                                              "shirtCoin",   "pantCoin"};
    // A negative value becomes a huge unsigned index, so the single upper bound rejects it too.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view();
}

#pragma once

#include <cstdint>
#include <string_view>

// The game currencies. max counts them and is no currency.
enum class CurrencyType : std::int32_t {
    virtualCoin = 0,
    premiumCoin = 1,
    characterCoin = 2,
    boardCoin = 3,
    hatCoin = 4,
    shoesCoin = 5,
    shirtCoin = 6,
    pantCoin = 7,
    max = 8,
};

// The enumerator's name ("hatCoin"); empty for max and other values.
std::string_view CurrencyTypeName(CurrencyType type);

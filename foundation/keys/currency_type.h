#pragma once

#include <cstdint>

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

#pragma once

#include <cstdint>
#include <optional>
#include <span>

// Which premium-coin pack covers a missing amount.
namespace PremiumPackChoice {

// The amount a pack of `quantityCoins` gives: multiplied (rounded half to even) when a
// subscription is active, else the quantity itself.
int Amount(int quantityCoins, std::optional<float> multiplier);

// The index of the first pack from `firstIndex` on whose amount is greater than `required`;
// none when no such pack exists (or `firstIndex` is negative or beyond the list).
std::optional<std::size_t> Choose(std::span<const int> quantities, std::int64_t firstIndex, float required,
                                  std::optional<float> multiplier);

}  // namespace PremiumPackChoice

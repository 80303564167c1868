#pragma once

#include <string_view>

// The counters' clip names and log lines.
namespace CounterTexts {

inline constexpr std::string_view kShowPremiumCounter = "ShowPremiumCounter";
inline constexpr std::string_view kHidePremiumCounter = "HidePremiumCounter";
inline constexpr std::string_view kNoBoosterProduct = "CurrencyBooster: the inventory has no product {0}";

}  // namespace CounterTexts

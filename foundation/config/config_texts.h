#pragma once

#include <string_view>

namespace ConfigTexts {

// Remote-configuration keys read at load.
inline constexpr std::string_view kRemoteRewardedAdCoins = "rewarded_ad_coins";
inline constexpr std::string_view kRemoteReviveCoinPrice = "revive_premuim_coin_price";

}  // namespace ConfigTexts

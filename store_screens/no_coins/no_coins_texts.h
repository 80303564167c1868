#pragma once

#include <string_view>

// The not-enough-currency pages' extras, remote keys and pack-store routing.
namespace NoCoinsTexts {

// Extras read by the pages.
inline constexpr std::string_view kProductCurrency = "productCurrency";
inline constexpr std::string_view kProductPrice = "productPrice";
inline constexpr std::string_view kForceRewardOff = "forceRewardOff";
inline constexpr std::string_view kHideRewardedInStore = "hideRewardedInStore";
inline constexpr std::string_view kInGamePopUp = "inGamePopUp";
inline constexpr std::string_view kCoinsPremiumRequired = "coins_premium_required";
inline constexpr std::string_view kPremiumButtonAvailable = "is_premium_coins_button_available";

// Remote values.
inline constexpr std::string_view kRemoteRewardedAvailable = "rewarded_ad_no_coins_available";
inline constexpr std::string_view kRemoteMinPack = "buy_premium_coin_direct_min_pack";

// The pack store as these pages open it.
inline constexpr std::string_view kFocusedPanel = "PremiumCoinsPack1Panel";
inline constexpr std::string_view kRemovedInMenu = "StarterPack1Panel;StarterPack2Panel";
inline constexpr std::string_view kRemovedInGame =
    "StarterPack1Panel;StarterPack2Panel;Coinspack1PremiumPanel;Coinspack2PremiumPanel;Coinspack3PremiumPanel";

// The wait before a paid-for premium page closes itself.
inline constexpr double kCloseAfterSuccessSeconds = 0.001;

}  // namespace NoCoinsTexts

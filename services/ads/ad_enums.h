#pragma once

#include <cstdint>
#include <string>

namespace KxLib::Ads {

enum class AdProviders : std::int32_t {
    adcolony = 0,
    applovin = 1,
    admob = 2,
    chartboost = 3,
    facebook = 4,
    startapp = 5,
    vungle = 6,
    heyzap = 7,
    googleanalytics = 8,
    engineads = 9,
    inmobi = 10,
    none = 11,
};

enum class AdPlacementId : std::int32_t {
    Win = 0,
    Loaded = 1,
    Exit = 2,
    MoreGames = 3,
    Custom = 4,
    Rewarded = 5,
    Coins = 6,
    Timer = 7,
    None = 8,
};

enum class AdType : std::int32_t { Banner = 2, Interstitial = 3, Rewarded = 4, Native = 5 };

// The member's name ("vungle"), as the native layer takes a network; a value outside the
// enumeration gives its number.
std::string AdProvidersName(AdProviders network);
// The member's name ("Interstitial"); a value outside the enumeration gives its number.
std::string AdTypeName(AdType type);

}  // namespace KxLib::Ads

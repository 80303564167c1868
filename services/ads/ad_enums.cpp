#include "services/ads/ad_enums.h"

#include <array>
#include <string_view>

namespace KxLib::Ads {

namespace {
constexpr std::array<std::string_view, 12> kProviderNames = {
    "adcolony", "applovin", "admob",    "chartboost", "facebook", "startapp",
    "vungle",   "heyzap",   "googleanalytics", "engineads", "inmobi", "none",
};
}  // namespace

std::string AdProvidersName(const AdProviders network) {
    const auto value = static_cast<std::int32_t>(network);
    if (value < 0 || static_cast<std::size_t>(value) >= kProviderNames.size()) return std::to_string(value);
    return std::string(kProviderNames[static_cast<std::size_t>(value)]);
}

}  // namespace KxLib::Ads

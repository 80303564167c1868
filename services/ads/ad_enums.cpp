/*
 * Maps ad enum values to the names used in native calls and serialized placements, by table lookup
 * with a numeric fallback.
 */
#include "services/ads/ad_enums.h"

#include <array>
#include <string_view>

namespace KxLib::Ads {

namespace {
// Indexed by the enum's value, so the order must follow AdProviders: vungle is 6 and sits seventh.
constexpr std::array<std::string_view, 12> kProviderNames = {
    "adcolony", "applovin", "admob",    "chartboost", "facebook", "startapp",
    "vungle",   "heyzap",   "googleanalytics", "engineads", "inmobi", "none",
};
constexpr std::int32_t kFirstAdType = static_cast<std::int32_t>(AdType::Banner);
constexpr std::array<std::string_view, 4> kAdTypeNames = {"Banner", "Interstitial", "Rewarded", "Native"};
}  // namespace

std::string AdProvidersName(const AdProviders network) {
    const auto value = static_cast<std::int32_t>(network);
    if (value < 0 || static_cast<std::size_t>(value) >= kProviderNames.size()) return std::to_string(value);
    return std::string(kProviderNames[static_cast<std::size_t>(value)]);
}

std::string AdTypeName(const AdType type) {
    const std::int32_t value = static_cast<std::int32_t>(type);
    // AdType starts at 2, so the table is shifted: Rewarded, 4, reads entry 2, while a value of 1
    // gives -1 and is returned as "1".
    const std::int32_t index = value - kFirstAdType;
    if (index < 0 || static_cast<std::size_t>(index) >= kAdTypeNames.size()) return std::to_string(value);
    return std::string(kAdTypeNames[static_cast<std::size_t>(index)]);
}

}  // namespace KxLib::Ads

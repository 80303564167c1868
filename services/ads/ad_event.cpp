/*
 * Looks up a listener event's name by its enum value.
 */
#include "services/ads/ad_event.h"

#include <array>

namespace KxLib::Ads {

namespace {
// The order must follow AdListenerEvent, since the value is the index: AD_REWARD_RECEIVED is 6 and
// reads the seventh entry.
constexpr std::array<std::string_view, 9> kListenerEventNames = {
    "AD_LOADED",          "AD_CLOSED",           "AD_NOT_LOADED", "AD_SHOWED", "AD_CLICKED",
    "AD_NOT_SHOWED",      "AD_REWARD_RECEIVED",  "AD_REWARD_NOT_GIVEN", "NONE",
};
}  // namespace

std::string_view AdListenerEventName(const AdListenerEvent event) {
    const auto value = static_cast<std::int32_t>(event);
    if (value < 0 || static_cast<std::size_t>(value) >= kListenerEventNames.size()) return {};
    return kListenerEventNames[static_cast<std::size_t>(value)];
}

}  // namespace KxLib::Ads

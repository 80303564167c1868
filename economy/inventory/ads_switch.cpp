/*
 * Looks the switch up on each call, so it may be installed at any time.
 */
#include "economy/inventory/ads_switch.h"

#include "engine/core/world.h"

namespace ZK::Store::AdsSwitch {

void SetAdsEnabled(const bool enabled) {
    if (IAdsSwitch* const ads = engine::Services().Find<IAdsSwitch>()) ads->SetAdsEnabled(enabled);
}

}  // namespace ZK::Store::AdsSwitch

/*
 * Adds the two KxLib types and SayolloConfig to the engine's component registry, one
 * RegisterComponent call for each type.
 */
#include "services/ads/register_ads_types.h"

#include "engine/core/type_registry.h"
#include "services/ads/ad_network_ids.h"
#include "services/ads/kx_ads.h"
#include "services/ads/sayollo_config.h"

void RegisterServicesAdsTypes() {
    engine::RegisterComponent<KxLib::KxAds>();
    engine::RegisterComponent<KxLib::Ads::AdNetworkIds>();
    engine::RegisterComponent<SayolloConfig>();
}

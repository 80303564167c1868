/*
 * Gathers the five promo component registrations behind one free function, so that
 * RegisterStoreScreensTypes makes a single call and needs none of these component headers. A
 * further component of this folder joins by one more line here.
 */
#include "store_screens/promo/register_promo_types.h"

#include "engine/core/type_registry.h"
#include "store_screens/promo/promotional_panel_free_set.h"
#include "store_screens/promo/promotional_panel_most_popular_offer.h"
#include "store_screens/promo/promotional_panel_one_time_offer.h"
#include "store_screens/promo/promotional_panel_starter_pack.h"
#include "store_screens/promo/promotional_panels_logic.h"

void RegisterStoreScreensPromoTypes() {
    engine::RegisterComponent<PromotionalPanelsLogic>();
    engine::RegisterComponent<PromotionalPanelFreeSet>();
    engine::RegisterComponent<PromotionalPanelMostPopularOffer>();
    engine::RegisterComponent<PromotionalPanelOneTimeOffer>();
    engine::RegisterComponent<PromotionalPanelStarterPack>();
}

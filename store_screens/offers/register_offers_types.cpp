/*
 * Hands the offer components to the engine's type registry in one call. Each class is a template
 * argument, so its header has to be included above, and a new component type needs both an include
 * and a line in the function.
 */
#include "store_screens/offers/register_offers_types.h"

#include "engine/core/type_registry.h"
#include "store_screens/offers/gui_free_pelmin_set.h"
#include "store_screens/offers/gui_free_premium_pack.h"
#include "store_screens/offers/gui_one_time_offer_pack.h"
#include "store_screens/offers/gui_push.h"
#include "store_screens/offers/gui_push_coins_pack.h"
#include "store_screens/offers/gui_push_starter_pack.h"
#include "store_screens/offers/gui_subscription_popup.h"
#include "store_screens/offers/gui_weekend_offer_pack.h"
#include "store_screens/offers/gui_weekend_offer_rewards.h"

void RegisterStoreScreensOffersTypes() {
    engine::RegisterComponent<GUI_Push>();
    engine::RegisterComponent<GUI_PushStarterPack>();
    engine::RegisterComponent<GUI_PushCoinsPack>();
    engine::RegisterComponent<GUI_OneTimeOfferPack>();
    engine::RegisterComponent<GUIFreePremiumPack>();
    engine::RegisterComponent<GUISubscriptionPopup>();
    engine::RegisterComponent<GUI_WeekendOfferPack>();
    engine::RegisterComponent<GUI_FreePelminSet>();
    // The reward panel is a component of its own, which the weekend page only refers to, so it
    // gets its own registration.
    engine::RegisterComponent<GUIWeekendOfferRewards>();
}

/*
 * Collects the registrations of the whole store area in one call. Components declared directly in
 * store_screens/ and in panels/ are registered by name, while custom, preview, offers, promo,
 * consumables, no_coins and transaction each supply a function that is called in between. Control
 * runs straight down the list, with no condition and no result to check.
 */
#include "store_screens/register_types.h"

#include "engine/core/type_registry.h"
#include "store_screens/coins_pack_button.h"
#include "store_screens/coins_pack_button_for_premium.h"
#include "store_screens/consumables/register_consumables_types.h"
#include "store_screens/custom/register_custom_types.h"
#include "store_screens/enhance_premium_button.h"
#include "store_screens/gui_iap_store.h"
#include "store_screens/main_menu_subscription_button.h"
#include "store_screens/main_menu_ticket_button.h"
#include "store_screens/no_coins/register_no_coins_types.h"
#include "store_screens/offers/register_offers_types.h"
#include "store_screens/one_time_offer_button.h"
#include "store_screens/panels/currency_available_panel.h"
#include "store_screens/panels/currency_for_set_available_panel.h"
#include "store_screens/premium_coins_pack_button.h"
#include "store_screens/preview/register_preview_types.h"
#include "store_screens/promo/register_promo_types.h"
#include "store_screens/show_iap_store_button.h"
#include "store_screens/starter_pack_button.h"
#include "store_screens/subscription_button.h"
#include "store_screens/transaction/register_transaction_types.h"
#include "store_screens/watch_video_button.h"
#include "store_screens/weekend_offer_button.h"

// Nothing here remembers an earlier call, so running it a single time is up to the caller.
// AIAPButton, which StarterPackButton and SubscriptionButton name as their base in Describe, gets
// no line in this list.
void RegisterStoreScreensTypes() {
    engine::RegisterComponent<GUIIAPStore>();
    engine::RegisterComponent<CoinsPackButton>();
    engine::RegisterComponent<PremiumCoinsPackButton>();
    engine::RegisterComponent<CoinsPackButtonForPremium>();
    engine::RegisterComponent<WatchVideoButton>();
    RegisterStoreScreensCustomTypes();
    RegisterStoreScreensPreviewTypes();
    RegisterStoreScreensOffersTypes();
    engine::RegisterComponent<OneTimeOfferButton>();
    engine::RegisterComponent<MainMenuSubscriptionButton>();
    engine::RegisterComponent<StarterPackButton>();
    engine::RegisterComponent<SubscriptionButton>();
    engine::RegisterComponent<WeekendOfferButton>();
    engine::RegisterComponent<EnhancePremiumButton>();
    engine::RegisterComponent<MainMenuTicketButton>();
    engine::RegisterComponent<ShowIAPStoreButton>();
    // One call stands for the five promo types, so a change to that set belongs in that function
    // and leaves this list alone.
    RegisterStoreScreensPromoTypes();
    RegisterStoreScreensConsumablesTypes();
    engine::RegisterComponent<CurrencyAvailablePanel>();
    engine::RegisterComponent<CurrencyForSetAvailablePanel>();
    RegisterStoreScreensNoCoinsTypes();
    RegisterStoreScreensTransactionTypes();
}

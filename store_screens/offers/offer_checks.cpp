/*
 * Each override forwards to a static check on the page class, so the menu needs no page instance
 * and keeps no copy of the conditions.
 */
#include "store_screens/offers/offer_checks.h"

#include "store_screens/offers/gui_free_premium_pack.h"
#include "store_screens/offers/gui_one_time_offer_pack.h"
#include "store_screens/offers/gui_subscription_popup.h"

bool OfferChecks::CheckIsActiveFreePremiumPack() { return GUIFreePremiumPack::CheckIsActiveFreePremiumPack(); }

bool OfferChecks::CheckIsActiveOneTimeOfferPack() { return GUI_OneTimeOfferPack::CheckIsActiveOneTimeOfferPack(); }

bool OfferChecks::IsSubscriptionAvailable() { return GUISubscriptionPopup::IsSubscriptionAvailable(); }

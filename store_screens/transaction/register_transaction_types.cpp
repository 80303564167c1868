/*
 * Hands the popup and its four pages to the engine's registry in one call; GUIPurchaseResult, the
 * base shared by the failed and success pages, is not in the list itself.
 */
#include "store_screens/transaction/register_transaction_types.h"

#include "engine/core/type_registry.h"
#include "store_screens/transaction/gui_purchase_result.h"
#include "store_screens/transaction/gui_purchase_starter_pack.h"
#include "store_screens/transaction/gui_rewarded_ads.h"
#include "store_screens/transaction/gui_transaction_info.h"

void RegisterStoreScreensTransactionTypes() {
    engine::RegisterComponent<GUITransactionInfo>();
    engine::RegisterComponent<GUIPurchaseFailed>();
    engine::RegisterComponent<GUIPurchaseSuccess>();
    engine::RegisterComponent<GUIRewardedAds>();
    engine::RegisterComponent<GUIPurchaseStarterPack>();
}

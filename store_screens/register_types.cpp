#include "store_screens/register_types.h"

#include "engine/core/type_registry.h"
#include "store_screens/coins_pack_button.h"
#include "store_screens/coins_pack_button_for_premium.h"
#include "store_screens/gui_iap_store.h"
#include "store_screens/premium_coins_pack_button.h"
#include "store_screens/watch_video_button.h"

void RegisterStoreScreensTypes() {
    engine::RegisterComponent<GUIIAPStore>();
    engine::RegisterComponent<CoinsPackButton>();
    engine::RegisterComponent<PremiumCoinsPackButton>();
    engine::RegisterComponent<CoinsPackButtonForPremium>();
    engine::RegisterComponent<WatchVideoButton>();
}

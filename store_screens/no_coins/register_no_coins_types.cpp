/*
 * Registers the popup container and its two pages in one call, so the caller needs none of their
 * headers.
 */
#include "store_screens/no_coins/register_no_coins_types.h"

#include "engine/core/type_registry.h"
#include "store_screens/no_coins/gui_no_coins.h"
#include "store_screens/no_coins/gui_no_premium_coins.h"
#include "store_screens/no_coins/no_coins_gui.h"

void RegisterStoreScreensNoCoinsTypes() {
    engine::RegisterComponent<NoCoinsGUI>();
    engine::RegisterComponent<GUINoCoins>();
    engine::RegisterComponent<GUINoPremiumCoins>();
}

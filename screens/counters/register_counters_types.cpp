/*
 * Passes nine component types of the counters to the engine, one call for each type.
 */
#include "screens/counters/register_counters_types.h"

#include "engine/core/type_registry.h"
#include "screens/counters/coins_counter.h"
#include "screens/counters/consumable_counter.h"
#include "screens/counters/currency_booster.h"
#include "screens/counters/currency_counter.h"
#include "screens/counters/currency_counter_animated.h"
#include "screens/counters/distance_traveled_label.h"
#include "screens/counters/gui_premium_counter.h"
#include "screens/counters/gui_quantity_coins_text.h"
#include "screens/counters/panel_currency_animated.h"

// The template calls need the full class definitions, so a new component here takes both an
// include above and a line below. The calls share no state within this function, and none uses the
// result of another.
void RegisterScreensCountersTypes() {
    engine::RegisterComponent<CurrencyCounter>();
    engine::RegisterComponent<CurrencyCounterAnimated>();
    engine::RegisterComponent<PanelCurrencyAnimated>();
    engine::RegisterComponent<GUIPremiumCounter>();
    engine::RegisterComponent<CoinsCounter>();
    engine::RegisterComponent<ConsumableCounter>();
    engine::RegisterComponent<CurrencyBooster>();
    engine::RegisterComponent<GUIQuantityCoinsText>();
    engine::RegisterComponent<DistanceTraveledLabel>();
}

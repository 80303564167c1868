/*
 * Registers the store screen and its four card components with the engine, one RegisterComponent
 * call for each type. A new component joins by adding its header above and its own call in this
 * function.
 */
#include "store_screens/consumables/register_consumables_types.h"

#include "engine/core/type_registry.h"
#include "store_screens/consumables/button_store_consumables.h"
#include "store_screens/consumables/button_store_facebook.h"
#include "store_screens/consumables/button_store_ticket.h"
#include "store_screens/consumables/button_store_upgrade.h"
#include "store_screens/consumables/gui_consumable_store.h"

void RegisterStoreScreensConsumablesTypes() {
    engine::RegisterComponent<ZK::UI::GUIConsumableStore>();
    engine::RegisterComponent<ButtonStoreConsumables>();
    engine::RegisterComponent<ButtonStoreTicket>();
    engine::RegisterComponent<ButtonStoreUpgrade>();
    engine::RegisterComponent<ButtonStoreFacebook>();
}

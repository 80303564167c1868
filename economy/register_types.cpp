/*
 * Makes the economy's inventories, storages and offer managers known to the engine as components.
 * Each type has its own registration call, which needs the full type from its header, so the
 * includes and calls belong together.
 */
#include "economy/register_types.h"

#include "economy/inventory/tovo_inventory.h"
#include "economy/offers/offer_manager.h"
#include "economy/offers/offer_tovo_manager.h"
#include "economy/store/inventory.h"
#include "economy/store/storage_player_prefs.h"
#include "economy/store/storage_sjson.h"
#include "engine/core/type_registry.h"

void RegisterEconomyTypes() {
    engine::RegisterComponent<KxLib::Store::Inventory>();
    engine::RegisterComponent<KxLib::Store::StoragePlayerPrefs>();
    engine::RegisterComponent<KxLib::Store::StorageSJSON>();
    engine::RegisterComponent<ZK::Store::TovoInventory>();
    engine::RegisterComponent<OfferManager>();
    engine::RegisterComponent<OfferTovoManager>();
}

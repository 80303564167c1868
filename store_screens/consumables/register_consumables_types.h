#pragma once

// Registers the component types of store_screens/consumables/ with the engine's type registry.
void RegisterStoreScreensConsumablesTypes();

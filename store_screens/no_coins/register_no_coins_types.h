#pragma once

// Registers the component types of store_screens/no_coins/ with the engine's type registry.
void RegisterStoreScreensNoCoinsTypes();

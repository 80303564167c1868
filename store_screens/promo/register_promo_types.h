#pragma once

// Registers the component types of store_screens/promo/ with the engine's type registry.
void RegisterStoreScreensPromoTypes();

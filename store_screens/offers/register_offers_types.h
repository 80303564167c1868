#pragma once

// Registers the component types of store_screens/offers/ with the engine's type registry.
void RegisterStoreScreensOffersTypes();

#pragma once

// Registers the component types of store_screens/custom/ with the engine's type registry.
void RegisterStoreScreensCustomTypes();

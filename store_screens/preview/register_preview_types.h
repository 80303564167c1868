#pragma once

// Registers the component types of store_screens/preview/ with the engine's type registry.
void RegisterStoreScreensPreviewTypes();

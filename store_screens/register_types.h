#pragma once

// Registers the store screens' component types once.
void RegisterStoreScreensTypes();

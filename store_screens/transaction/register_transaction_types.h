#pragma once

// Registers the component types of store_screens/transaction/ with the engine's type registry.
void RegisterStoreScreensTransactionTypes();

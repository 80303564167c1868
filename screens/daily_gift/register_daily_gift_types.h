#pragma once

// Registers the component types of screens/daily_gift/ with the engine's type registry.
void RegisterScreensDailyGiftTypes();

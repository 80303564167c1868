#pragma once

// Registers the economy's component types with the engine's type registry, once.
void RegisterEconomyTypes();

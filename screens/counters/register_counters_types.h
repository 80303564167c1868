#pragma once

// Registers the component types of screens/counters/ with the engine's type registry.
void RegisterScreensCountersTypes();

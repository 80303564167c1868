#pragma once

// Registers the component types of race/screens/ with the engine's type registry.
void RegisterRaceScreensTypes();

#pragma once

// Registers the component types of screens/ingame/ with the engine's type registry.
void RegisterScreensIngameTypes();

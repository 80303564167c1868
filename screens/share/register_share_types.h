#pragma once

// Registers the component types of screens/share/ with the engine's type registry.
void RegisterScreensShareTypes();

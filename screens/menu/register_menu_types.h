#pragma once

// Registers the component types of screens/menu/ with the engine's type registry.
void RegisterScreensMenuTypes();

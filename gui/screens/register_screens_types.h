#pragma once

// Registers the component types of gui/screens/ with the engine's type registry.
void RegisterGuiScreensTypes();

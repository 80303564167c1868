#pragma once

// Registers the component types of gui/widgets/ with the engine's type registry.
void RegisterGuiWidgetsTypes();

#pragma once

// Registers the component types of screens/results/ with the engine's type registry.
void RegisterScreensResultsTypes();

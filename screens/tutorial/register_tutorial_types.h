#pragma once

// Registers the component types of screens/tutorial/ with the engine's type registry.
void RegisterScreensTutorialTypes();

#pragma once

// Registers the component types of screens/sets/ with the engine's type registry.
void RegisterScreensSetsTypes();

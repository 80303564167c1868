#pragma once

// Registers the component types of screens/scratch/ with the engine's type registry.
void RegisterScreensScratchTypes();

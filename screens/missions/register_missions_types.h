#pragma once

// Registers the component types of screens/missions/ with the engine's type registry.
void RegisterScreensMissionsTypes();

#pragma once

// Registers the component types of screens/social/ with the engine's type registry.
void RegisterScreensSocialTypes();

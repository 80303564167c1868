#pragma once

// Registers the component types of character/sets/ with the engine's type registry.
void RegisterCharacterSetsTypes();

#pragma once

// Registers the component types of character/behaviours/ with the engine's type registry.
void RegisterCharacterBehavioursTypes();

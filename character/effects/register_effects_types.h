#pragma once

// Registers the component types of character/effects/ with the engine's type registry.
void RegisterCharacterEffectsTypes();

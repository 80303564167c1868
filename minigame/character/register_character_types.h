#pragma once

// Registers the component types of minigame/character/ with the engine's type registry.
void RegisterMinigameCharacterTypes();

#pragma once

// Registers the component types of minigame/effects/ with the engine's type registry.
void RegisterMinigameEffectsTypes();

#pragma once

// Registers the component types of minigame/ui/ with the engine's type registry.
void RegisterMinigameUiTypes();

#pragma once

// Registers the component types of minigame/input/ with the engine's type registry.
void RegisterMinigameInputTypes();

#pragma once

// Registers the component types of minigame/scene/ with the engine's type registry.
void RegisterMinigameSceneTypes();

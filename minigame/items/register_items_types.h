#pragma once

// Registers the component types of minigame/items/ with the engine's type registry.
void RegisterMinigameItemsTypes();

#pragma once

// Registers the minigame's components with the engine's type registry.
void RegisterMiniGameTypes();

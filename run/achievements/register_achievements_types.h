#pragma once

// Registers the component types of run/achievements/ with the engine's type registry.
void RegisterRunAchievementsTypes();

/*
 * Registers the race achievement component with the engine's type registry, in one call.
 */
#include "race/achievements/register_race_achievements_types.h"

#include "engine/core/type_registry.h"
#include "race/achievements/multiplayer_won_achievement.h"

void RegisterRaceAchievementsTypes() { engine::RegisterComponent<Tovo::Achievement::MultiplayerWonAchievement>(); }

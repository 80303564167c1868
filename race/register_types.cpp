#include "race/register_types.h"

#include "engine/core/type_registry.h"
#include "race/pickups/bubble.h"
#include "race/rules/environment_spawner.h"
#include "track/street/street_controller.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/rules/multiplayer_goal.h"
#include "race/runner/invincibility_handler.h"
#include "race/runner/multiplayer_character_collision_handler.h"
#include "race/runner/multiplayer_speed_multiplier.h"
#include "race/runner/rubberbanding_speed_multiplier.h"
#include "race/screens/register_screens_types.h"
#include "race/sync/multiplayer_zorvik_character_synchronizer.h"

void RegisterRaceTypes() {
    engine::RegisterComponent<MultiplayerGameRules>();
    engine::RegisterComponent<MultiplayerSpeedMultiplier>();
    engine::RegisterComponent<RubberbandingSpeedMultiplier>();
    engine::RegisterComponent<MultiplayerCharacterCollisionHandler>();
    engine::RegisterComponent<InvincibilityHandler>();
    engine::RegisterComponent<MultiplayerGoal>();
    engine::RegisterComponent<EnvironmentSpawner>();
    engine::RegisterComponent<Bubble>();
    engine::RegisterComponent<MultiplayerZorvikCharacterSynchronizer>();
    RegisterRaceScreensTypes();
}

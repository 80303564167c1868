/*
 * Makes the race's components known to the engine's type registry. The rules, runner and
 * synchronisation classes are registered directly, then the screens, bots, connection, pickups,
 * support, achievements and finish groups through their own functions. Nothing is created and no
 * condition is tested, so one call covers host and client, online and offline play.
 */
#include "race/register_types.h"

#include "engine/core/type_registry.h"
#include "race/achievements/register_race_achievements_types.h"
#include "race/bots/register_bots_types.h"
#include "race/finish/register_finish_types.h"
#include "race/pickups/bubble.h"
#include "race/pickups/register_pickups_types.h"
#include "race/rules/environment_spawner.h"
#include "race/rules/multiplayer_game_rules.h"
#include "race/rules/multiplayer_game_rules_offline.h"
#include "race/rules/multiplayer_game_rules_online.h"
#include "race/rules/multiplayer_goal.h"
#include "race/runner/invincibility_handler.h"
#include "race/runner/multiplayer_character_collision_handler.h"
#include "race/runner/multiplayer_speed_multiplier.h"
#include "race/runner/rubberbanding_speed_multiplier.h"
#include "race/screens/register_screens_types.h"
#include "race/support/register_connection_types.h"
#include "race/support/register_support_types.h"
#include "race/sync/armature_network_synchronizer.h"
#include "race/sync/camera_follow_local_player.h"
#include "race/sync/character_multiplayer_input.h"
#include "race/sync/character_path_progress_synchronizer.h"
#include "race/sync/multiplayer_debug_listener.h"
#include "race/sync/multiplayer_input_listener.h"
#include "race/sync/multiplayer_session_visualizer.h"
#include "race/sync/multiplayer_zorvik_character_synchronizer.h"
#include "race/sync/network_player_spawner.h"
#include "race/sync/network_transform_synchronizer.h"
#include "track/street/street_controller.h"

void RegisterRaceTypes() {
    // GameRules and Spawner, the bases that MultiplayerGameRules and EnvironmentSpawner describe,
    // are not among the types registered in this function.
    engine::RegisterComponent<MultiplayerGameRules>();
    engine::RegisterComponent<MultiplayerGameRulesOnline>();
    engine::RegisterComponent<MultiplayerGameRulesOffline>();
    // This type and RubberbandingSpeedMultiplier need not be on a runner's template:
    // MultiplayerGameRules::AddRunnerComponents adds them while the race is running.
    engine::RegisterComponent<MultiplayerSpeedMultiplier>();
    engine::RegisterComponent<RubberbandingSpeedMultiplier>();
    engine::RegisterComponent<MultiplayerCharacterCollisionHandler>();
    engine::RegisterComponent<InvincibilityHandler>();
    engine::RegisterComponent<MultiplayerGoal>();
    engine::RegisterComponent<EnvironmentSpawner>();
    engine::RegisterComponent<Bubble>();
    // The synchronizers below carry a runner's state over the network. The rules add this one when
    // the template lacks it, whereas the armature, path progress and input channels are only bound
    // if the template already has them.
    engine::RegisterComponent<MultiplayerZorvikCharacterSynchronizer>();
    engine::RegisterComponent<ArmatureNetworkSynchronizer>();
    engine::RegisterComponent<CharacterPathProgressSynchronizer>();
    engine::RegisterComponent<CharacterMultiplayerInput>();
    engine::RegisterComponent<MultiplayerInputListener>();
    engine::RegisterComponent<CameraFollowLocalPlayer>();
    engine::RegisterComponent<NetworkPlayerSpawner>();
    engine::RegisterComponent<NetworkTransformSynchronizer>();
    engine::RegisterComponent<MultiplayerDebugListener>();
    engine::RegisterComponent<MultiplayerSessionVisualizer>();
    RegisterRaceScreensTypes();
    RegisterRaceBotsTypes();
    RegisterRaceConnectionTypes();
    // Brings in PickupHandler among others, which the rules add to the runners they spawn.
    RegisterRacePickupsTypes();
    RegisterRaceSupportTypes();
    RegisterRaceAchievementsTypes();
    RegisterRaceFinishTypes();
}

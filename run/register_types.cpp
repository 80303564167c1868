/*
 * Gathers component registration into two levels. RegisterRunTypes covers the run, mixing group
 * functions with single classes, and RegisterGameplayTypes calls it between the services and track
 * libraries, after the engine's own types.
 */
#include "run/register_types.h"

#include "character/register_types.h"
#include "economy/register_types.h"
#include "engine/core/type_registry.h"
#include "engine/register_engine_types.h"
#include "foundation/register_types.h"
#include "gui/register_types.h"
#include "run/achievements/register_achievements_types.h"
#include "run/analytics/analytics_listener.h"
#include "run/boards/register_boards_types.h"
#include "run/camera/camera_controller.h"
#include "run/game_manager/game_manager.h"
#include "run/kinematics/register_kinematics_types.h"
#include "run/leaderboard/leaderboard_manager.h"
#include "run/missions/register_station_types.h"
#include "run/pickups/register_pickups_types.h"
#include "run/punch/boomerang_handler.h"
#include "run/punch/boomerang_movement.h"
#include "run/rules/register_rules_types.h"
#include "run/runner/register_runner_types.h"
#include "run/sound/register_sound_types.h"
#include "services/register_types.h"
#include "track/register_types.h"

void RegisterRunTypes() {
    // The runner template holds the rig.
    RegisterCharacterTypes();
    RegisterRunSoundTypes();
    // Classes without a group function in this list, such as this one, are registered directly.
    engine::RegisterComponent<AnalyticsListener>();
    RegisterRunAchievementsTypes();
    engine::RegisterComponent<LeaderboardManager>();
    RegisterRunRunnerTypes();
    engine::RegisterComponent<CameraController>();
    RegisterRunKinematicsTypes();
    engine::RegisterComponent<GameManager>();
    RegisterRunPickupsTypes();
    RegisterRunRulesTypes();
    RegisterStationTypes();
    RegisterRunBoardsTypes();
    // The two punch classes stand here by themselves; BoomerangStatics is a plain service struct
    // and not a component, so it has no line.
    engine::RegisterComponent<BoomerangHandler>();
    engine::RegisterComponent<BoomerangMovement>();
}

void RegisterGameplayTypes() {
    engine::RegisterEngineTypes();
    RegisterFoundationTypes();
    RegisterGuiTypes();
    RegisterEconomyTypes();
    RegisterServicesTypes();
    // This brings in the character types as well, so they have no call here. Calling
    // RegisterRunTypes separately too would register the run's types twice.
    RegisterRunTypes();
    RegisterTrackTypes();
}

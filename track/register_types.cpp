/*
 * Registers the track's component types in one call: three types directly, the others through one
 * register function per track subfolder. A new component in such a subfolder belongs in that
 * subfolder's function.
 */
#include "track/register_types.h"

#include "engine/components/bezier_spline_component.h"
#include "engine/core/type_registry.h"
#include "track/bonus/register_bonus_types.h"
#include "track/chance/register_chance_types.h"
#include "track/coins/register_coins_types.h"
#include "track/obstacles/register_obstacles_types.h"
#include "track/path/path_controller.h"
#include "track/registry/prefab_manager.h"
#include "track/spawn/register_spawn_types.h"
#include "track/spawners/register_spawners_types.h"
#include "track/street/register_street_types.h"
#include "track/tutorial/register_tutorial_types.h"

void RegisterTrackTypes() {
    engine::RegisterComponent<engine::BezierSplineComponent>();
    RegisterTrackStreetTypes();
    // The path and registry folders have no register function among the includes, so their
    // components are registered directly.
    engine::RegisterComponent<PathController>();
    engine::RegisterComponent<PrefabManager>();
    RegisterTrackObstaclesTypes();
    RegisterTrackBonusTypes();
    RegisterTrackSpawnersTypes();
    RegisterTrackSpawnTypes();
    RegisterTrackCoinsTypes();
    RegisterTrackChanceTypes();
    RegisterTrackTutorialTypes();
}

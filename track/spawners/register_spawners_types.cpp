/*
 * Makes the spawner components known to the engine's type registry; a new one needs its include
 * and its line here.
 */
#include "track/spawners/register_spawners_types.h"

#include "engine/core/type_registry.h"
#include "track/spawners/bonus_spawn_list.h"
#include "track/spawners/bonus_spawner.h"
#include "track/spawners/endless_spawner.h"
#include "track/spawners/environment_spawner_test.h"
#include "track/spawners/missions_spawner.h"
#include "track/spawners/secuential_spawner.h"
#include "track/spawners/spawnable.h"
#include "track/spawners/spawner.h"

void RegisterTrackSpawnersTypes() {
    engine::RegisterComponent<BonusSpawnList>();
    engine::RegisterComponent<BonusSpawner>();
    engine::RegisterComponent<Spawnable>();
    engine::RegisterComponent<Spawner>();
    // The endless and missions spawners share the base ScriptedStreetSpawner, which has pure
    // virtual methods and cannot be instantiated, so it has no entry of its own.
    engine::RegisterComponent<EndlessSpawner>();
    engine::RegisterComponent<MissionsSpawner>();
    engine::RegisterComponent<SecuentialSpawner>();
    engine::RegisterComponent<ZK::Balance::EnvironmentSpawnerTest>();
}

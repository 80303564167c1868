/*
 * Holds one registration call for each component type, spawn point and spawner helpers alike, so a
 * further type needs its own call here.
 */
#include "track/chance/register_chance_types.h"

#include "engine/core/type_registry.h"
#include "track/chance/chance_spawner.h"
#include "track/chance/object_spawner_helper.h"
#include "track/chance/power_up_spawn_point.h"

void RegisterTrackChanceTypes() {
    engine::RegisterComponent<PowerUpSpawnPoint>();
    engine::RegisterComponent<ChanceSpawner>();
    engine::RegisterComponent<ObjectSpawnerHelper>();
    engine::RegisterComponent<ChanceObjectSpawnerHelper>();
}

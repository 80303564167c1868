/*
 * Registers the spawn folder's components: the script, its conditions, the changer, the restorer
 * and the trigger. A component type added to this folder needs its own line here.
 */
#include "track/spawn/register_spawn_types.h"

#include "engine/core/type_registry.h"
#include "track/spawn/last_street_type_condition.h"
#include "track/spawn/spawn_script.h"
#include "track/spawn/spawn_script_changer.h"
#include "track/spawn/spawn_script_condition.h"
#include "track/spawn/spawn_script_restorer.h"
#include "track/spawn/spawn_trigger.h"
#include "track/spawn/tutorial_completed_condition.h"

void RegisterTrackSpawnTypes() {
    engine::RegisterComponent<SpawnScript>();
    engine::RegisterComponent<SpawnScriptCondition>();
    // Its Describe names SpawnScriptCondition as its base, which is registered just above.
    engine::RegisterComponent<LastStreetTypeCondition>();
    engine::RegisterComponent<TutorialCompletedCondition>();
    engine::RegisterComponent<SpawnScriptChanger>();
    engine::RegisterComponent<SpawnScriptRestorer>();
    engine::RegisterComponent<SpawnTrigger>();
}

/*
 * Hands the race finish component types to the engine's registry, one RegisterComponent call per
 * type.
 */
#include "race/finish/register_finish_types.h"

#include "engine/core/type_registry.h"
#include "race/finish/podium_controller.h"
#include "race/finish/run_finish_line.h"

void RegisterRaceFinishTypes() {
    engine::RegisterComponent<RunFinishLine>();
    engine::RegisterComponent<PodiumController>();
}

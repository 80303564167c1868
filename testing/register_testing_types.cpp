/*
 * Adds three component types to the engine's type registry in one call: a recording armature and
 * two classes from the demo namespace.
 */
#include "testing/register_testing_types.h"

#include "engine/core/type_registry.h"
#include "testing/character/recording_character_armature.h"
#include "testing/demo/track_run_starter.h"
#include "testing/demo/tutorial_player.h"

void RegisterTestingTypes() {
    engine::RegisterComponent<RecordingCharacterArmature>();
    engine::RegisterComponent<demo::TrackRunStarter>();
    engine::RegisterComponent<demo::TutorialPlayer>();
}

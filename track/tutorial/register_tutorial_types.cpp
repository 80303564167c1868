/*
 * Hands four tutorial components to the engine's type registry in one call; a further component
 * type needs its own include and its own line here.
 */
#include "track/tutorial/register_tutorial_types.h"

#include "engine/core/type_registry.h"
#include "track/tutorial/board_tutorial_trigger.h"
#include "track/tutorial/prevent_lose_trigger.h"
#include "track/tutorial/skate_park_tutorial_point.h"
#include "track/tutorial/tutorial_message_on_trigger.h"

void RegisterTrackTutorialTypes() {
    engine::RegisterComponent<TutorialMessageOnTrigger>();
    engine::RegisterComponent<BoardTutorialTrigger>();
    engine::RegisterComponent<PreventLoseTrigger>();
    engine::RegisterComponent<SkateParkTutorialPoint>();
}

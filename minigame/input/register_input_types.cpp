/*
 * Makes the six input components known to the engine, one call per type, in a single function
 * meant to be called by the program's setup.
 */
#include "minigame/input/register_input_types.h"

#include "engine/core/type_registry.h"
#include "minigame/input/direction_button_event_manager.h"
#include "minigame/input/dpad_controller.h"
#include "minigame/input/ingame_touch_controller.h"
#include "minigame/input/swipe_touch_controller.h"
#include "minigame/input/swipe_v2_controller.h"
#include "minigame/input/tap_controller.h"

void RegisterMinigameInputTypes() {
    using namespace Zorvik::MiniGame;
    // A component added to this folder needs its own call here and its header included above.
    engine::RegisterComponent<DPADController>();
    engine::RegisterComponent<DirectionButtonEventManager>();
    engine::RegisterComponent<TapController>();
    engine::RegisterComponent<SwipeV2Controller>();
    engine::RegisterComponent<SwipeTouchController>();
    engine::RegisterComponent<IngameTouchController>();
}

/*
 * Makes the menu's component types known to the engine's type registry, with one call for each
 * type; a new component type of this folder needs its own call here to be registered with them.
 */
#include "screens/menu/register_menu_types.h"

#include "engine/core/type_registry.h"
#include "screens/menu/feedback_sets.h"
#include "screens/menu/gui_main_menu.h"
#include "screens/menu/gui_random_position_buttons.h"
#include "screens/menu/mode_game_multiplayer_test.h"
#include "screens/menu/multiplayer_button_lock.h"

void RegisterScreensMenuTypes() {
    engine::RegisterComponent<GUIRandomPositionButtons>();
    engine::RegisterComponent<MultiplayerButtonLock>();
    engine::RegisterComponent<FeedbackSets>();
    engine::RegisterComponent<ModeGameMultiplayerTest>();
    engine::RegisterComponent<ZK::UI::GUIMainMenu>();
}

/*
 * Tells the engine's type registry about the customisation store's component types, one call per
 * type with the type as template argument.
 */
#include "store_screens/custom/register_custom_types.h"

#include "engine/core/type_registry.h"
#include "store_screens/custom/button_store_custom_go.h"
#include "store_screens/custom/button_store_custom_sets.h"
#include "store_screens/custom/button_store_custom_sprite.h"
#include "store_screens/custom/gui_board_selection.h"
#include "store_screens/custom/gui_boots_custom.h"
#include "store_screens/custom/gui_character_selection.h"
#include "store_screens/custom/gui_hat_custom.h"
#include "store_screens/custom/gui_pant_custom.h"
#include "store_screens/custom/gui_set_custom.h"
#include "store_screens/custom/gui_shirt_custom.h"
#include "store_screens/custom/gui_store_custom.h"

// The list is kept by hand: a new component type needs its include above and its own line here.
// The function has no guard against a second run, so each call makes every registration again.
void RegisterStoreScreensCustomTypes() {
    engine::RegisterComponent<ZK::UI::GUIStoreCustom>();
    engine::RegisterComponent<ZK::UI::GUIBootsCustom>();
    engine::RegisterComponent<ZK::UI::GUIHatCustom>();
    engine::RegisterComponent<ZK::UI::GUIShirtCustom>();
    engine::RegisterComponent<ZK::UI::GUIPantCustom>();
    engine::RegisterComponent<ZK::UI::GUICharacterSelection>();
    engine::RegisterComponent<ZK::UI::GUIBoardSelection>();
    engine::RegisterComponent<ZK::UI::GUISetCustom>();
    engine::RegisterComponent<ZK::UI::ButtonStoreCustomSets>();
    engine::RegisterComponent<ZK::UI::ButtonStoreCustomSprite>();
    engine::RegisterComponent<ZK::UI::ButtonStoreCustomGO>();
}

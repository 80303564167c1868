/*
 * Makes the set screen's five page components known to the engine, one call per type; a new page
 * needs its own include and its own call here.
 */
#include "screens/sets/register_sets_types.h"

#include "engine/core/type_registry.h"
#include "screens/sets/gui_buy_custom_set.h"
#include "screens/sets/gui_buy_tusko_set.h"
#include "screens/sets/gui_equip_custom_set.h"
#include "screens/sets/gui_show_gui_to_equip.h"
#include "screens/sets/gui_try_set.h"

void RegisterScreensSetsTypes() {
    engine::RegisterComponent<ZK::UI::GUIBuyCustomSet>();
    engine::RegisterComponent<ZK::UI::GUIEquipCustomSet>();
    engine::RegisterComponent<ZK::UI::GUIBuyTuskoSet>();
    engine::RegisterComponent<ZK::UI::GUIShowGUIToEquip>();
    engine::RegisterComponent<ZK::UI::GUITrySet>();
}

/*
 * Makes the components of the missions screens known to the engine's type registry, one call for
 * each concrete class. The calls are written out by hand, so a new component in this folder needs
 * both its include above and a line in the function.
 */
#include "screens/missions/register_missions_types.h"

#include "engine/core/type_registry.h"
#include "screens/missions/button_level_sl.h"
#include "screens/missions/button_tovo_station_sl.h"
#include "screens/missions/current_level_indicator.h"
#include "screens/missions/gui_levels_menu.h"
#include "screens/missions/gui_missions.h"
#include "screens/missions/gui_select_level.h"
#include "screens/missions/level_indicator_fb.h"
#include "screens/missions/levels_users_manager_facebook.h"
#include "screens/missions/objective_container.h"
#include "screens/missions/scroll_move_to_item.h"

// Nothing here guards against a second call, and nothing is returned, so the caller decides when
// registration happens and gets no result to check.
void RegisterScreensMissionsTypes() {
    engine::RegisterComponent<GUIMissions>();
    engine::RegisterComponent<ObjectiveContainer>();
    engine::RegisterComponent<CurrentLevelIndicator>();
    engine::RegisterComponent<ZK::UI::ButtonLevelSL>();
    engine::RegisterComponent<ZK::UI::ButtonTovoStationSL>();
    engine::RegisterComponent<ZK::UI::GUILevelsMenu>();
    engine::RegisterComponent<ZK::UI::LevelIndicatorFB>();
    engine::RegisterComponent<ZK::UI::LevelsUsersManagerFacebook>();
    engine::RegisterComponent<ZK::UI::GUISelectLevel>();
    // The missions map scrolls to its level.
    engine::RegisterComponent<ZK::UI::ScrollMoveToItem>();
}

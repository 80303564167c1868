/*
 * Gathers the component registrations of the game's screens into RegisterScreensTypes, and joins
 * them with the gameplay ones in RegisterGameTypes. Some screens are registered directly by class;
 * others come through a registration function of their own group, such as
 * RegisterScreensResultsTypes. The functions keep no state and return nothing, so their whole
 * effect is on the engine's type registry.
 */
#include "screens/register_types.h"

#include "engine/core/type_registry.h"
#include "run/register_types.h"
#include "screens/countdown/gui_counter_down.h"
#include "screens/counters/register_counters_types.h"
#include "screens/daily_gift/register_daily_gift_types.h"
#include "screens/friends/user_friend_controller.h"
#include "screens/friends/user_friend_endlees.h"
#include "screens/ingame/register_ingame_types.h"
#include "screens/language/gui_language_select.h"
#include "screens/loading/gui_loading_ingame.h"
#include "screens/main_load/gui_main_load.h"
#include "screens/menu/register_menu_types.h"
#include "screens/missions/register_missions_types.h"
#include "screens/pause/gui_pause_endless.h"
#include "screens/pause/gui_pause_missions.h"
#include "screens/results/register_results_types.h"
#include "screens/revive/register_revive_types.h"
#include "screens/scratch/register_scratch_types.h"
#include "screens/sets/register_sets_types.h"
#include "screens/settings/gui_change_orientation.h"
#include "screens/settings/gui_config.h"
#include "screens/share/prefabs_list_share.h"
#include "screens/share/register_share_types.h"
#include "screens/social/register_social_types.h"
#include "screens/station/gui_ticket_prize_random.h"
#include "screens/station/gui_tovo_station.h"
#include "screens/tutorial/register_tutorial_types.h"
#include "store_screens/register_types.h"

// A new screen class needs an entry here or in its group's function, since including its header
// registers nothing. Use one place only: GUIHighScore, for instance, already comes in through
// RegisterScreensResultsTypes, and a line for it here would register it a second time.
void RegisterScreensTypes() {
    engine::RegisterComponent<PrefabsListShare>();
    RegisterScreensCountersTypes();
    RegisterScreensMenuTypes();
    RegisterScreensMissionsTypes();
    RegisterScreensSetsTypes();
    engine::RegisterComponent<ZK::UI::GUIMainLoad>();
    engine::RegisterComponent<ZK::UI::GUILoadingIngame>();
    RegisterScreensIngameTypes();
    RegisterScreensReviveTypes();
    engine::RegisterComponent<GUICounterDown>();
    RegisterScreensDailyGiftTypes();
    engine::RegisterComponent<GUIPauseEndless>();
    engine::RegisterComponent<GUIPauseMissions>();
    RegisterScreensResultsTypes();
    RegisterScreensTutorialTypes();
    // Settings, language, social popup, friend indicator and share pages.
    engine::RegisterComponent<ZK::UI::GUIConfig>();
    engine::RegisterComponent<ZK::UI::GUIChangeOrientation>();
    engine::RegisterComponent<ZK::UI::GUILanguageSelect>();
    RegisterScreensSocialTypes();
    engine::RegisterComponent<ZK::UI::UserFriendEndlees>();
    engine::RegisterComponent<ZK::UI::UserFriendController>();
    RegisterScreensShareTypes();
    // The scratch surfaces, the station and the prize ticket.
    RegisterScreensScratchTypes();
    engine::RegisterComponent<ZK::UI::GUITovoStation>();
    engine::RegisterComponent<ZK::UI::GUITicketPrizeRandom>();
    RegisterStoreScreensTypes();
}

// Covers both halves in one call, gameplay first and screens second. A caller of this function has
// no need to call RegisterScreensTypes as well, which would repeat each of its registrations.
void RegisterGameTypes() {
    RegisterGameplayTypes();
    RegisterScreensTypes();
}

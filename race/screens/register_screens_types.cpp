/*
 * Hands seventeen component classes to the engine's type registry, one template call per class.
 * The function keeps no state and takes no input, so its whole effect lies in the registry calls.
 * Each class is named as an explicit template argument, which is why the file includes the header
 * of every screen and helper it lists. A new component of this folder needs both its include and
 * its own line in the function; the compiler does not notice when the line is left out.
 */
#include "race/screens/register_screens_types.h"

#include "engine/core/type_registry.h"
#include "race/screens/feedback_home_multiplayer.h"
#include "race/screens/gui_button_item_multiplayer.h"
#include "race/screens/gui_button_pickup.h"
#include "race/screens/gui_buy_pickups.h"
#include "race/screens/gui_error_multiplayers.h"
#include "race/screens/gui_error_host_disconnected.h"
#include "race/screens/gui_error_pickup_insufficient.h"
#include "race/screens/gui_error_pickups_no_selected.h"
#include "race/screens/gui_in_game_multiplayer.h"
#include "race/screens/gui_multiplayer_game_over.h"
#include "race/screens/gui_multiplayer_home.h"
#include "race/screens/gui_multiplayer_lobby.h"
#include "race/screens/gui_player_info_panel.h"
#include "race/screens/gui_multiplayer_tutorial.h"
#include "race/screens/gui_nick_name_multiplayer.h"
#include "race/screens/gui_select_server_region.h"
#include "race/screens/item_panel_pointer_events.h"

void RegisterRaceScreensTypes() {
    engine::RegisterComponent<ZK::UI::GUIButtonItemMultiplayer>();
    engine::RegisterComponent<ZK::UI::GUIButtonPickup>();
    engine::RegisterComponent<ZK::UI::FeedbackHomeMultiplayer>();
    engine::RegisterComponent<ZK::UI::Multiplayer::GUIMultiplayerHome>();
    engine::RegisterComponent<ZK::UI::Multiplayer::ItemPanelPointerEvents>();
    engine::RegisterComponent<ZK::UI::GUIBuyPickups>();
    engine::RegisterComponent<ZK::UI::GUINickNameMultiplayer>();
    engine::RegisterComponent<ZK::UI::GUIErrorMultiplayers>();
    engine::RegisterComponent<ZK::UI::GUIErrorHostDisconnected>();
    engine::RegisterComponent<ZK::UI::GUIErrorPickupsNoSelected>();
    engine::RegisterComponent<ZK::UI::GUIErrorPickupInsufficient>();
    engine::RegisterComponent<ZK::UI::GUIMultiplayerTutorial>();
    engine::RegisterComponent<ZK::UI::GUISelectServerRegion>();
    engine::RegisterComponent<ZK::UI::Multiplayer::GUIPlayerInfoPanel>();
    engine::RegisterComponent<ZK::UI::Multiplayer::GUIMultiplayerLobby>();
    // This class sits in the global namespace, unlike its neighbours in ZK::UI and
    // ZK::UI::Multiplayer, so it is named without a qualifier.
    engine::RegisterComponent<GUIInGameMultiplayer>();
    engine::RegisterComponent<ZK::UI::Multiplayer::GUIMultiplayerGameOver>();
}

#pragma once

#include "foundation/config/game_mode.h"

// The analytics the main menu raises. Each does nothing without an analytics sender.
namespace MainMenuAnalytics {

// Once ever: the experiment's user property, category event and event of its name.
void SendExperiment();
// Once ever: the multiplayer and snake states "Not_Played"; saves the store.
void SendFirstSession();
// The first-session selection events and "mode_selection", then the "Modes" category events
// (the button's position in "order_button_menu", the selection, the first selection once ever).
// Modes without a name (Tutorial, Test) raise nothing.
void SendModeSelection(GameMode mode);
// Once ever: "Snake_State" is "Played"; saves the store.
void SendSnakePlayed();

}  // namespace MainMenuAnalytics

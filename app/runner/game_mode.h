#pragma once

#include <optional>
#include <string>
#include <string_view>

// The game modes the runner accepts, and the game scene of each mode built so far.
inline constexpr std::string_view kGameModes[] = {"endless", "mission", "multiplayer", "minigame"};

// The game scene of the mode, or none for a mode that is not built yet.
std::optional<std::string> GameSceneOf(std::string_view mode);

// Readies the saved state a mode's scene needs before it loads: a mission run without a chosen
// level plays the first level. A new save plays the basic tutorial first, as a player's does.
// The race also needs a player who may race: the basic tutorial done and the race button open.
void PrepareMode(std::string_view mode);

// Race pickups in stock and the three race slots filled, once the inventory has loaded the save.
void GiveRacePickups();

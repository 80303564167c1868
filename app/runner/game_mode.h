#pragma once

#include <optional>
#include <string>
#include <string_view>

// The game modes the runner accepts, and the start scene of each mode built so far.
inline constexpr std::string_view kGameModes[] = {"endless", "mission", "multiplayer", "minigame"};

// The start scene of the mode (`defaultScene` for the endless run), or none for a mode that is
// not built yet.
std::optional<std::string> StartSceneOf(std::string_view mode, std::string_view defaultScene);

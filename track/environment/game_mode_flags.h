#pragma once

#include <cstdint>

// The game modes a street, module or transition is meant for; authored data, never filtered on.
enum class GameModeFlags : std::int32_t { None = 0, Endless = 1, Missions = 2, Multiplayer = 4, All = 7 };

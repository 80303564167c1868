#pragma once

// The game modes; saved as their numbers.
enum class GameMode { Endless = 0, Mission = 1, Multiplayer = 2, Tutorial = 3, Test = 4, Snake_MiniGame = 5 };

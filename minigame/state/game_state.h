#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Zorvik::MiniGame {

// The minigame's states. The game uses MainMenu, InGame, Paused, PreGameOver and GameOver;
// WorldSelection reads as MainMenu and Tutorial as Paused; None is the bottom of the stack.
enum class GameState : std::int32_t {
    MainMenu = 0,
    InGame = 1,
    Paused = 2,
    PreGameOver = 3,
    GameOver = 4,
    WorldSelection = 5,
    Config = 6,
    CharaSelection = 7,
    CharaSpin = 8,
    CharaWon = 9,
    Tutorial = 10,
    None = 11,
};

// The state's name as written above; "None" for a value outside the list.
constexpr std::string_view GameStateName(const GameState state) {
    constexpr std::array<std::string_view, 12> kNames{"MainMenu",  "InGame",         "Paused",     "PreGameOver",
                                                      "GameOver",  "WorldSelection", "Config",     "CharaSelection",
                                                      "CharaSpin", "CharaWon",       "Tutorial",   "None"};
    const auto index = static_cast<std::size_t>(state);
    return index < kNames.size() ? kNames[index] : kNames.back();
}

// The snake's headings and turns (there is no value 2).
enum class Direction : std::int32_t {
    Left = 0,
    Right = 1,
    Back = 3,
    Up = 4,
    Down = 5,
    TurnLeft = 6,
    TurnRight = 7,
    None = 8,
};

}  // namespace Zorvik::MiniGame

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/world.h"

// The first scene: its launcher settles consent and remote configuration, then loads "Main",
// whose loader opens the main menu.
inline constexpr const char* kFirstScene = "Launcher";

// Starts the world in the first scene. `onMain` (when given) runs once scene "Main" has loaded;
// with a start scene (one asked for by name, or the minigame's), the runner then goes on from
// "Main" straight into it instead of through the loader and the main menu.
void StartInFirstScene(engine::World& world, std::optional<std::string> startScene, std::function<void()> onMain = {});

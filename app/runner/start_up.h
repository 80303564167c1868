#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/world.h"

// The first scene: its launcher settles consent and remote configuration, then loads "Main",
// whose loader opens the main menu.
inline constexpr const char* kFirstScene = "Launcher";

// Starts the world in the first scene. With a start scene (a mode's game scene, or one asked
// for by name), the runner goes on from "Main" straight into it, after `prepare` (when given)
// has run, instead of through the loader and the main menu.
void StartInFirstScene(engine::World& world, std::optional<std::string> startScene, std::function<void()> prepare = {});

#pragma once

#include <functional>
#include <string>

#include "engine/core/world.h"

// The first scene: its launcher settles consent and remote configuration, then loads "Main".
inline constexpr const char* kFirstScene = "Launcher";

// Starts the world in the first scene. Until "Main" has its loader screen, the runner goes on
// from "Main" into the mode's start scene, after `prepare` (when given) has run.
void StartInFirstScene(engine::World& world, std::string modeScene, std::function<void()> prepare = {});

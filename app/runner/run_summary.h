#pragma once

#include <string>

#include "engine/core/world.h"

// The one-line summary a headless run prints at exit: enough to tell two runs apart.
std::string RunSummary(engine::World& world, int seed);

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/world.h"

// FNV-1a over the bits of every live object's position; `objects` counts them.
std::uint64_t PositionChecksum(engine::World& world, int& objects);

// The one-line summary a headless run prints at exit: enough to tell two runs apart.
std::string RunSummary(engine::World& world, int seed);

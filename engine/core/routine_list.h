#pragma once

#include <memory>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace engine {

// Every running routine of a world, in start order.
struct World::RoutineList {
    std::vector<std::shared_ptr<RoutineState>> running;
    bool dirty = false;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// Monotonic milliseconds; injectable so that tests decide when delayed packets fall due.
using NetClock = std::function<std::int64_t()>;

// Milliseconds of the steady clock.
NetClock SteadyNetClock();

}  // namespace platform

/*
 * Supplies a clock function that reads the steady clock on each call, cut down to whole
 * milliseconds.
 */
#include "platform/net/net_clock.h"

#include <chrono>

namespace platform {

NetClock SteadyNetClock() {
    return [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    };
}

}  // namespace platform

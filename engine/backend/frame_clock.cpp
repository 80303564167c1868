/*
 * Times are fractional seconds on the steady clock's own epoch, so a deadline means something only
 * against Now() of the same clock.
 */
#include "engine/backend/frame_clock.h"

#include <chrono>
#include <thread>

namespace engine {

double SteadyFrameClock::Now() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

void SteadyFrameClock::SleepUntil(const double time) {
    const double left = time - Now();
    if (left > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace engine

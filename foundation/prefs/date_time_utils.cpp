/*
 * Reads the engine's clock anew on each call, keeping no state.
 */
#include "foundation/prefs/date_time_utils.h"

#include "engine/time/clock.h"

std::int64_t DateTimeUtils::Now() { return engine::Clock::UtcNowTicks(); }

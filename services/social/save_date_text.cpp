/*
 * Turns local-time ticks into fixed-width, zero-padded date text. Callers add the local offset to
 * UTC ticks first, since no conversion happens here.
 */
#include "services/social/save_date_text.h"

#include <cstdio>

#include "engine/time/clock.h"

namespace SaveDateText {

std::string DateTime(const std::int64_t localTicks) {
    const engine::CivilDateTime t = engine::Clock::DateTimeFromTicks(localTicks);
    // The text needs 19 characters plus the terminator, so 32 bytes leave room.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", t.day, t.month, t.year, t.hour, t.minute,
                  t.second);
    return buffer;
}

std::string Day(const std::int64_t localTicks) {
    const engine::CivilDateTime t = engine::Clock::DateTimeFromTicks(localTicks);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d-%02d-%04d", t.day, t.month, t.year);
    return buffer;
}

}  // namespace SaveDateText

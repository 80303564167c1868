/*
 * Reads the system clock as ticks and converts ticks to and from calendar dates. Both UTC readers
 * look at the pinned value first, and local time adds the offset to the result, so pinning UTC
 * also fixes local time. The pin and the offset are process-wide atomics, which ClockScope saves
 * and puts back. They are loaded and stored separately, so a change to both is not seen as one
 * step by other threads.
 */
#include "engine/time/clock.h"

#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <limits>

#include "engine/time/clock_scope.h"

namespace engine {

namespace {

// Marks "not pinned". Zero cannot serve, being a valid instant; pinning this very value would
// equal clearing the pin.
constexpr std::int64_t kNoOverride = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kDaysToUnixEpoch = Clock::kUnixEpochTicks / Clock::kTicksPerDay;

std::atomic<std::int64_t> g_utcOverride{kNoOverride};
std::atomic<std::int64_t> g_localOffset{0};

}  // namespace

std::int64_t Clock::UtcNowTicks() {
    const std::int64_t pinned = g_utcOverride.load(std::memory_order_relaxed);
    if (pinned != kNoOverride) return pinned;
    const auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The ratio makes one unit 100 ns, so 1.5 s after the Unix epoch counts as 15,000,000 ticks.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        sinceUnixEpoch);
    return kUnixEpochTicks + ticks.count();
}

std::int64_t Clock::CoarseUtcNowTicks() {
    const std::int64_t pinned = g_utcOverride.load(std::memory_order_relaxed);
    if (pinned != kNoOverride) return pinned;
    timespec now{};
    if (::clock_gettime(CLOCK_REALTIME_COARSE, &now) != 0) return UtcNowTicks();
    // Widened before the multiplication so that the product is computed in 64 bits. The division
    // drops the part below a tick: 1,234 ns gives 12 ticks.
    return kUnixEpochTicks + static_cast<std::int64_t>(now.tv_sec) * kTicksPerSecond + now.tv_nsec / 100;
}

std::int64_t Clock::NowTicks() { return UtcNowTicks() + g_localOffset.load(std::memory_order_relaxed); }

// For example, 12,345,678 ticks are 1,234 whole milliseconds, which gives 234.
int Clock::Millisecond() { return static_cast<int>((NowTicks() / kTicksPerMillisecond) % 1000); }

void Clock::SetLocalOffsetTicks(std::int64_t offset) { g_localOffset.store(offset, std::memory_order_relaxed); }

std::int64_t Clock::LocalOffsetTicks() { return g_localOffset.load(std::memory_order_relaxed); }

void Clock::SetUtcNowForTests(std::int64_t ticks) { g_utcOverride.store(ticks, std::memory_order_relaxed); }

void Clock::ClearUtcNowForTests() { g_utcOverride.store(kNoOverride, std::memory_order_relaxed); }

// Copies the raw override, marker included, so an unpinned clock comes back unpinned. Nested
// scopes must end in reverse order for the outer settings to return.
ClockScope::ClockScope()
    : m_localOffset(g_localOffset.load(std::memory_order_relaxed)),
      m_utcOverride(g_utcOverride.load(std::memory_order_relaxed)) {}

ClockScope::~ClockScope() {
    g_localOffset.store(m_localOffset, std::memory_order_relaxed);
    g_utcOverride.store(m_utcOverride, std::memory_order_relaxed);
}

std::optional<std::int64_t> Clock::TicksFromDateTime(const CivilDateTime& dateTime) {
    using namespace std::chrono;
    // Ranges are checked as plain ints first, because the chrono types store narrower values and
    // an oversized number could turn into a valid one.
    if (dateTime.year < 1 || dateTime.year > 9999) return std::nullopt;
    if (dateTime.month < 1 || dateTime.month > 12 || dateTime.day < 1 || dateTime.day > 31) return std::nullopt;
    if (dateTime.hour < 0 || dateTime.hour > 23 || dateTime.minute < 0 || dateTime.minute > 59 ||
        dateTime.second < 0 || dateTime.second > 59) {
        return std::nullopt;
    }
    const year_month_day date{year{dateTime.year}, month{static_cast<unsigned>(dateTime.month)},
                              day{static_cast<unsigned>(dateTime.day)}};
    // Catches days the month lacks, such as 30 February, or 29 February outside a leap year.
    if (!date.ok()) return std::nullopt;
    // sys_days counts from 1970 and is negative before it: 0001-01-01 is -719,162, which the shift
    // brings to 0.
    const std::int64_t days = sys_days{date}.time_since_epoch().count() + kDaysToUnixEpoch;
    return days * kTicksPerDay + dateTime.hour * kTicksPerHour + dateTime.minute * kTicksPerMinute +
           dateTime.second * kTicksPerSecond;
}

CivilDateTime Clock::DateTimeFromTicks(std::int64_t ticks) {
    using namespace std::chrono;
    const std::int64_t clamped = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    const std::int64_t days = clamped / kTicksPerDay;
    const std::int64_t timeOfDay = clamped % kTicksPerDay;
    const year_month_day date{sys_days{sys_days::duration{days - kDaysToUnixEpoch}}};
    return CivilDateTime{
        .year = static_cast<int>(date.year()),
        .month = static_cast<int>(static_cast<unsigned>(date.month())),
        .day = static_cast<int>(static_cast<unsigned>(date.day())),
        .hour = static_cast<int>(timeOfDay / kTicksPerHour),
        .minute = static_cast<int>(timeOfDay % kTicksPerHour / kTicksPerMinute),
        .second = static_cast<int>(timeOfDay % kTicksPerMinute / kTicksPerSecond),
    };
}

}  // namespace engine

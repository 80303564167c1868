#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// A calendar date and time of day, to the second.
struct CivilDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CivilDateTime&) const = default;
};

// The wall clock as tick counts: 100-ns units since 0001-01-01 00:00:00. It is the only reader
// of the system clock; tests pin "now" with SetUtcNowForTests. Safe to call from any thread.
class Clock {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
    // 1970-01-01 00:00:00.
    static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;
    // 9999-12-31 23:59:59.9999999, the last representable instant.
    static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;

    static std::int64_t UtcNowTicks();
    // UTC now to within a few milliseconds, several times cheaper to read: for throttling in
    // code that runs on every call.
    static std::int64_t CoarseUtcNowTicks();
    // Local time: UTC plus the local offset.
    static std::int64_t NowTicks();
    // The millisecond part (0-999) of the local time now.
    static int Millisecond();

    static void SetLocalOffsetTicks(std::int64_t offset);
    static std::int64_t LocalOffsetTicks();

    static void SetUtcNowForTests(std::int64_t ticks);
    static void ClearUtcNowForTests();

    // Nullopt for a date or time that does not exist (year outside 1-9999, 30 February, 24:00).
    static std::optional<std::int64_t> TicksFromDateTime(const CivilDateTime& dateTime);
    // Ticks outside 0..kMaxTicks are clamped into that range; the part below a second is dropped.
    static CivilDateTime DateTimeFromTicks(std::int64_t ticks);
};

}  // namespace engine

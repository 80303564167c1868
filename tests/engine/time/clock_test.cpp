/*
 * Checks the conversion between calendar dates and 64-bit tick counts, and the clock readings
 * built on it. The conversion tests use fixed values and don't care what time it is. The pinned
 * test sets the UTC time and the local offset through static functions, and the unpinned one
 * compares with the system clock, so both depend on what Clock holds when they start.
 */
#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

using engine::CivilDateTime;
using engine::Clock;

class ClockTest : public ::testing::Test {
protected:
    // Built anew for each test. The pin and the offset are static state, so if they outlived their
    // test the unpinned one could still read the 2024 time.
    const engine::ClockScope m_clock;
};

TEST_F(ClockTest, KnownDatesConvertBothWays) {
    struct Case {
        CivilDateTime dateTime;
        std::int64_t ticks;
    };
    // A tick is 100 ns, counted from 0001-01-01. 29 February 2000 is 31 + 28 = 59 days after 1
    // January, and 12:34:56 is 43,200 + 2,040 + 56 = 45,296 seconds. The last row is the first
    // tick of the final second, since a date holds no fraction and must convert back exactly.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0}, 621'355'968'000'000'000},
        {{2000, 1, 1, 0, 0, 0}, 630'822'816'000'000'000},
        {{2000, 2, 29, 12, 34, 56}, 630'822'816'000'000'000 + 59 * Clock::kTicksPerDay + 45'296 * Clock::kTicksPerSecond},
        {{9999, 12, 31, 23, 59, 59}, Clock::kMaxTicks - (Clock::kTicksPerSecond - 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clock::TicksFromDateTime(c.dateTime), c.ticks) << c.dateTime.year;
        EXPECT_EQ(Clock::DateTimeFromTicks(c.ticks), c.dateTime) << c.ticks;
    }
}

TEST_F(ClockTest, DatesThatDoNotExistAreRejected) {
    // 1900 is no leap year, being divisible by 100 but not by 400. Second 60 is refused too, so
    // leap seconds can't be expressed.
    const CivilDateTime cases[] = {
        {2023, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0}, {0, 1, 1, 0, 0, 0},   {10000, 1, 1, 0, 0, 0},
        {2024, 13, 1, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 1, 0, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
        {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0},
    };
    for (const CivilDateTime& c : cases) {
        EXPECT_EQ(Clock::TicksFromDateTime(c), std::nullopt) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST_F(ClockTest, DateTimeFromTicksDropsFractionsAndClampsOutOfRange) {
    EXPECT_EQ(Clock::DateTimeFromTicks(Clock::kTicksPerSecond - 1), (CivilDateTime{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(Clock::DateTimeFromTicks(-5), (CivilDateTime{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(Clock::DateTimeFromTicks(Clock::kMaxTicks + 1000), (CivilDateTime{9999, 12, 31, 23, 59, 59}));
}

TEST_F(ClockTest, PinnedUtcDrivesNowAndTheMillisecondWithTheLocalOffset) {
    // The extra 4,567 ticks are less than a millisecond (10,000 ticks), so Millisecond must cut
    // 123.4567 down to 123.
    const std::int64_t pinned = *Clock::TicksFromDateTime({2024, 5, 6, 7, 8, 9}) + 123 * Clock::kTicksPerMillisecond + 4'567;
    Clock::SetUtcNowForTests(pinned);
    Clock::SetLocalOffsetTicks(2 * Clock::kTicksPerHour);

    EXPECT_EQ(Clock::UtcNowTicks(), pinned);
    EXPECT_EQ(Clock::CoarseUtcNowTicks(), pinned);
    EXPECT_EQ(Clock::NowTicks(), pinned + 2 * Clock::kTicksPerHour);
    EXPECT_EQ(Clock::Millisecond(), 123);
    EXPECT_EQ(Clock::DateTimeFromTicks(Clock::NowTicks()), (CivilDateTime{2024, 5, 6, 9, 8, 9}));
}

TEST_F(ClockTest, UnpinnedUtcFollowsTheSystemClock) {
    const std::int64_t expected = Clock::kUnixEpochTicks + static_cast<std::int64_t>(std::time(nullptr)) * Clock::kTicksPerSecond;
    // std::time cuts to whole seconds, so the readings can differ by up to a second even without
    // delay.
    EXPECT_NEAR(static_cast<double>(Clock::UtcNowTicks()), static_cast<double>(expected),
                5.0 * Clock::kTicksPerSecond);
    EXPECT_NEAR(static_cast<double>(Clock::CoarseUtcNowTicks()), static_cast<double>(Clock::UtcNowTicks()),
                0.1 * Clock::kTicksPerSecond);
}

}  // namespace

#include <gtest/gtest.h>

#include "economy/offers/date_time_extensions.h"
#include "engine/time/clock.h"

namespace {

using DateTimeExtensions::Weekday;

std::int64_t Day(const int year, const int month, const int day) {
    return engine::Clock::TicksFromDateTime({year, month, day, 12, 0, 0}).value();
}

TEST(DateTimeExtensions, WeekOfMonthStartsOnMondayWithTheFirstInWeekOne) {
    struct Case {
        int year, month, day;
        int weekOfMonth;
        Weekday weekday;
    };
    const Case cases[] = {
        // March 2026 begins on a Sunday: that Sunday is week 1, the next Saturday week 2.
        {2026, 3, 1, 1, Weekday::Sunday},
        {2026, 3, 2, 2, Weekday::Monday},
        {2026, 3, 7, 2, Weekday::Saturday},
        {2026, 3, 8, 2, Weekday::Sunday},
        {2026, 3, 28, 5, Weekday::Saturday},
        {2026, 3, 30, 6, Weekday::Monday},
        // The Saturday before belongs to the last week of February.
        {2026, 2, 28, 5, Weekday::Saturday},
        // June 2026 begins on a Monday.
        {2026, 6, 1, 1, Weekday::Monday},
        {2026, 6, 7, 1, Weekday::Sunday},
        {2026, 6, 30, 5, Weekday::Tuesday},
        // Across the turn of the year.
        {2025, 12, 31, 5, Weekday::Wednesday},
        {2026, 1, 1, 1, Weekday::Thursday},
        {2026, 1, 4, 1, Weekday::Sunday},
        {2026, 1, 5, 2, Weekday::Monday},
        // A leap February starting on a Saturday.
        {2020, 2, 1, 1, Weekday::Saturday},
        {2020, 2, 29, 5, Weekday::Saturday},
    };
    for (const Case& c : cases) {
        const std::int64_t ticks = Day(c.year, c.month, c.day);
        EXPECT_EQ(DateTimeExtensions::GetWeekOfMonth(ticks), c.weekOfMonth) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(DateTimeExtensions::DayOfWeek(ticks), c.weekday) << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(DateTimeExtensions, WeekOfYearCountsFromTheWeekHoldingTheFirstOfJanuary) {
    EXPECT_EQ(DateTimeExtensions::GetWeekOfYear(Day(2026, 1, 1)), 1);
    EXPECT_EQ(DateTimeExtensions::GetWeekOfYear(Day(2026, 1, 5)), 2);
    EXPECT_EQ(DateTimeExtensions::GetWeekOfYear(Day(2026, 12, 31)), 53);
    EXPECT_EQ(DateTimeExtensions::GetWeekOfYear(Day(2024, 1, 1)), 1);  // a Monday
    EXPECT_EQ(DateTimeExtensions::GetWeekOfYear(Day(2024, 1, 8)), 2);
}

}  // namespace

/*
 * Derives weekdays and week numbers from local ticks by reducing dates to whole days since the
 * clock's first day. That day is a Monday, so a day number modulo 7 is the weekday itself, and the
 * week of the month is a difference of two weeks of the year.
 */
#include "economy/offers/date_time_extensions.h"

#include "engine/time/clock.h"

namespace DateTimeExtensions {

namespace {

using engine::Clock;

std::int64_t DayNumber(const std::int64_t ticks) { return ticks / Clock::kTicksPerDay; }

// The day number of the given day of the date's year and month (month 1 for January).
std::int64_t DayNumberOf(const std::int64_t ticks, const bool firstOfYear) {
    engine::CivilDateTime date = Clock::DateTimeFromTicks(ticks);
    if (firstOfYear) date.month = 1;
    date.day = 1;
    date.hour = date.minute = date.second = 0;
    return DayNumber(Clock::TicksFromDateTime(date).value_or(0));
}

int WeekOfYearOfDay(const std::int64_t day, const std::int64_t firstOfYear) {
    // In a year starting on a Thursday (3), Sunday 4 January gives (3 + 3) / 7 + 1 = 1 and Monday
    // 5 January (4 + 3) / 7 + 1 = 2.
    const std::int64_t firstWeekday = firstOfYear % 7;
    return static_cast<int>((day - firstOfYear + firstWeekday) / 7) + 1;
}

}  // namespace

Weekday DayOfWeek(const std::int64_t ticks) { return static_cast<Weekday>(DayNumber(ticks) % 7); }

int GetWeekOfYear(const std::int64_t ticks) { return WeekOfYearOfDay(DayNumber(ticks), DayNumberOf(ticks, true)); }

int GetWeekOfMonth(const std::int64_t ticks) {
    const std::int64_t firstOfYear = DayNumberOf(ticks, true);
    // Both weeks count from the same 1 January, so the difference is the number of Mondays passed
    // since the 1st.
    return WeekOfYearOfDay(DayNumber(ticks), firstOfYear) - WeekOfYearOfDay(DayNumberOf(ticks, false), firstOfYear) + 1;
}

}  // namespace DateTimeExtensions

#pragma once

#include <cstdint>

// Calendar helpers over local tick counts (100 ns since 0001-01-01, a Monday).
namespace DateTimeExtensions {

enum class Weekday { Monday, Tuesday, Wednesday, Thursday, Friday, Saturday, Sunday };

Weekday DayOfWeek(std::int64_t ticks);
// Weeks start on Monday; week 1 is the week holding 1 January.
int GetWeekOfYear(std::int64_t ticks);
// 1 to 6: the week holding the 1st of the month is week 1.
int GetWeekOfMonth(std::int64_t ticks);

}  // namespace DateTimeExtensions

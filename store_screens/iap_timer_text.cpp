/*
 * Turns a span of ticks into a short label with two neighbouring units, choosing one of three row
 * templates or the fixed text for no time left.
 */
#include "store_screens/iap_timer_text.h"

#include <charconv>
#include <string_view>

#include "engine/time/clock.h"
#include "store_screens/store_screens_texts.h"

namespace IAPTimerText {

namespace {

// `row` with "{0}" and "{1}" replaced by the two numbers.
void FillRow(const std::string_view row, const std::int64_t first, const std::int64_t second, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < row.size(); ++i) {
        // A brace opens a placeholder only if another closes it two characters on; '0' between
        // them picks the first number, anything else the second.
        if (row[i] == '{' && i + 2 < row.size() && row[i + 2] == '}') {
            char digits[24];
            const auto result = std::to_chars(digits, digits + sizeof digits, row[i + 1] == '0' ? first : second);
            out.append(digits, result.ptr);
            i += 2;
        } else {
            out.push_back(row[i]);
        }
    }
}

}  // namespace

void Format(const std::int64_t spanTicks, std::string& out) {
    using engine::Clock;
    namespace T = StoreScreensTexts;
    // A span of 93,784 seconds gives 1 day, 2 hours, 3 minutes and 4 seconds, so the days row gets
    // 1 and 2. Under one second all four are 0.
    const std::int64_t days = spanTicks / Clock::kTicksPerDay;
    const std::int64_t hours = spanTicks / Clock::kTicksPerHour % 24;
    const std::int64_t minutes = spanTicks / Clock::kTicksPerMinute % 60;
    const std::int64_t seconds = spanTicks / Clock::kTicksPerSecond % 60;
    if (days > 0) {
        FillRow(T::kDaysHours, days, hours, out);
    } else if (hours > 0) {
        FillRow(T::kHoursMinutes, hours, minutes, out);
    } else if (minutes > 0 || seconds > 0) {
        FillRow(T::kMinutesSeconds, minutes, seconds, out);
    } else {
        out.assign(T::kNoTimeLeft);
    }
}

std::string Format(const std::int64_t spanTicks) {
    std::string out;
    Format(spanTicks, out);
    return out;
}

}  // namespace IAPTimerText

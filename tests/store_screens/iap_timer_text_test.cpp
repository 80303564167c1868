/*
 * Checks that a span of ticks is written as two neighbouring units: days with hours, hours with
 * minutes, or minutes with seconds.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/time/clock.h"
#include "store_screens/iap_timer_text.h"

namespace {

using engine::Clock;

// Smaller units are cut off, not rounded: 3 days, 23 hours and 59 minutes give "3d 23h". Zero and
// negative spans give "0m 0s".
TEST(IAPTimerText, ShowsTheFirstRowThatHolds) {
    struct Case {
        std::int64_t span;
        const char* text;
    };
    const std::int64_t s = Clock::kTicksPerSecond;
    const std::int64_t m = Clock::kTicksPerMinute;
    const std::int64_t h = Clock::kTicksPerHour;
    const std::int64_t d = Clock::kTicksPerDay;
    for (const Case c : {Case{d + 5 * m, "1d 0h"}, Case{3 * d + 23 * h + 59 * m, "3d 23h"}, Case{2 * h + 30 * s, "2h 0m"},
                         Case{h + 59 * m + 59 * s, "1h 59m"}, Case{59 * s, "0m 59s"}, Case{m, "1m 0s"},
                         Case{12 * m + 7 * s, "12m 7s"}, Case{s / 2, "0m 0s"}, Case{0, "0m 0s"}, Case{-s, "0m 0s"},
                         Case{-2 * d, "0m 0s"}}) {
        EXPECT_EQ(IAPTimerText::Format(c.span), c.text) << c.span;
    }
}

// Format replaces the whole content, so nothing of the longer old text remains.
TEST(IAPTimerText, ReusesTheBufferItWritesInto) {
    std::string out = "previous text that is long";
    IAPTimerText::Format(Clock::kTicksPerSecond * 5, out);
    EXPECT_EQ(out, "0m 5s");
}

}  // namespace

/*
 * Runs DateTimeDebug against an in-memory store with the clock held at one UTC instant. The panel
 * keeps its test date as decimal tick text under "datetimetest" and lets it count only while it
 * lies after the present. Saving parses the typed text, stores the ticks and closes the panel;
 * text that does not parse leaves both store and panel as they were.
 */
#include "foundation/prefs/date_time_debug.h"

#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"
#include "fake_platform_prefs.h"
#include "foundation/prefs/date_time_utils.h"

namespace {

using engine::Clock;

class DateTimeDebugTest : public ::testing::Test {
protected:
    // Runs after all members are built, so the ClockScope already exists when the time is set. The
    // panel exists by then too and therefore has to read the clock when called, not when
    // constructed.
    DateTimeDebugTest() { Clock::SetUtcNowForTests(kNow); }

    engine::ClockScope m_clock;
    static inline const std::int64_t kNow = *Clock::TicksFromDateTime({2024, 6, 1, 12, 0, 0});
    // Declared before the panel, which is given this store and must not outlive it.
    test::FakePlatformPrefs m_prefs;
    DateTimeDebug m_panel{m_prefs};
};

TEST_F(DateTimeDebugTest, TheTestDateCountsOnlyWhenItLiesAfterUtcNow) {
    EXPECT_EQ(DateTimeUtils::Now(), kNow);
    // A day ahead wins, a day behind loses, and a date equal to now gives the same result either
    // way. Text that is no number, or empty, falls back to now without an error.
    const std::pair<std::string, std::int64_t> cases[] = {
        {std::to_string(kNow + Clock::kTicksPerDay), kNow + Clock::kTicksPerDay},
        {std::to_string(kNow - Clock::kTicksPerDay), kNow},
        {std::to_string(kNow), kNow},
        {"not ticks", kNow},
        {"", kNow},
    };
    for (const auto& [stored, expected] : cases) {
        m_prefs.SetString("datetimetest", stored);
        EXPECT_EQ(m_panel.GetDateTimeTest(), expected) << stored;
    }
    m_prefs.DeleteKey("datetimetest");
    EXPECT_EQ(m_panel.GetDateTimeTest(), kNow);
}

TEST_F(DateTimeDebugTest, SavingADateStoresItsTicksAsDecimalTextAndCloses) {
    m_panel.OnEnable();
    // With nothing stored, the panel opens on the current time.
    EXPECT_EQ(m_panel.dateTimeText(), "2024-06-01 12:00:00");

    // Typed with a "T" between date and time; the reopened panel below shows the same moment with
    // a space.
    m_panel.DateTimeChanged("2030-01-02T03:04:05");
    EXPECT_TRUE(m_panel.SaveDateTime());
    EXPECT_FALSE(m_panel.IsOpen());
    EXPECT_EQ(m_prefs.GetString("datetimetest", ""), std::to_string(*Clock::TicksFromDateTime({2030, 1, 2, 3, 4, 5})));
    EXPECT_GT(m_prefs.saves, 0);

    // A second panel on the same store shows that the date comes from the store and not from the
    // first panel's memory.
    DateTimeDebug reopened(m_prefs);
    reopened.OnEnable();
    EXPECT_EQ(reopened.dateTimeText(), "2030-01-02 03:04:05");
    reopened.Clear();
    EXPECT_FALSE(m_prefs.HasKey("datetimetest"));
}

TEST_F(DateTimeDebugTest, TextThatIsNotADateChangesNothingAndStaysOpen) {
    // Strict parsing: February 30 and hour 24 do not exist, and every field needs its full width.
    // "+030" is as wide as a year and would pass as 30 in a parser that accepts signs.
    const char* const cases[] = {"", "tomorrow", "2030-02-30 00:00:00", "2030-1-2 3:4:5", "2030-01-02 24:00:00",
                                 "2030-01-02 03:04:05Z", "+030-01-02 03:04:05", "2030/01/02 03:04:05"};
    for (const char* text : cases) {
        m_panel.DateTimeChanged(text);
        EXPECT_FALSE(m_panel.SaveDateTime()) << text;
        EXPECT_TRUE(m_panel.IsOpen()) << text;
        EXPECT_FALSE(m_prefs.HasKey("datetimetest")) << text;
    }
}

}  // namespace

/*
 * Checks the stored text of a single offer and the countdown formatter on their own, without a
 * manager. Offers are dated from a fixed clock, so the tick values in the text can be worked out
 * exactly, and a text that has been written must read back to the same offer.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "economy/offers/countdown_text.h"
#include "economy/offers/offer.h"
#include "engine/time/clock.h"
#include "engine/time/clock_scope.h"

namespace {

using engine::Clock;

TEST(Offer, SerializesDurationInGeneralFormatAndBothMoments) {
    const engine::ClockScope clock;
    // With an offset of two hours, the expected start shows that moments are stored in local time
    // and not in UTC.
    Clock::SetLocalOffsetTicks(2 * Clock::kTicksPerHour);
    Clock::SetUtcNowForTests(Clock::kUnixEpochTicks);
    EXPECT_EQ(Offer("a", 4320).Serialize(), "4320;0;0;0");
    EXPECT_EQ(Offer("a", 0.1).Serialize(), "0.1;0;0;0");
    Offer started("a", 90);
    started.Start();
    const std::int64_t local = Clock::kUnixEpochTicks + 2 * Clock::kTicksPerHour;
    EXPECT_EQ(started.Serialize(),
              "90;" + std::to_string(local) + ";" + std::to_string(local + 90 * Clock::kTicksPerMinute) + ";1");
}

TEST(Offer, ReadsBackWhatItWrote) {
    const engine::ClockScope clock;
    Clock::SetUtcNowForTests(Clock::kUnixEpochTicks);
    Offer written("a", 1.25);
    written.Start();
    Offer read("a");
    ASSERT_TRUE(read.Deserialize(written.Serialize()));
    EXPECT_DOUBLE_EQ(read.duration(), 1.25);
    EXPECT_EQ(read.dateStart(), written.dateStart());
    EXPECT_EQ(read.dateFinish(), written.dateFinish());
    EXPECT_TRUE(read.isInializated());
}

TEST(Offer, DeserializeRefusesTextsWithoutFourReadableParts) {
    struct Case {
        const char* text;
        bool accepted;
        bool started;
    };
    // Empty text is accepted as an offer not started. A flag of 2 is readable but does not count
    // as started; 1 does. Moments must be whole ticks, so "2.5" fails, and "nan" is refused as a
    // duration.
    const Case cases[] = {
        {"", true, false},           {"10;1;2;1", true, true},   {"10;1;2;2", true, false},
        {"10;1;2;0", true, false},   {"10;1;2", false, false},   {"x;1;2;1", false, false},
        {"10;1;2.5;1", false, false}, {"10;1;2;yes", false, false}, {"10;;2;1", false, false},
        {"nan;1;2;1", false, false},
    };
    for (const Case& c : cases) {
        // The duration of 7 appears in none of the texts, so a refused text that still changed it
        // would be noticed.
        Offer offer("a", 7);
        EXPECT_EQ(offer.Deserialize(c.text), c.accepted) << c.text;
        EXPECT_EQ(offer.isInializated(), c.started) << c.text;
        if (!c.accepted) {
            EXPECT_DOUBLE_EQ(offer.duration(), 7) << "a refused text changes nothing: " << c.text;
        }
    }
}

TEST(CountdownText, ReplacesDaysHoursMinutesAndSecondsOfTheSpan) {
    constexpr std::int64_t s = Clock::kTicksPerSecond;
    struct Case {
        const char* format;
        std::int64_t span;
        const char* text;
    };
    // Letters are replaced one by one, so "HH" gives "55", and text without them passes through.
    // Units are remainders of the next larger one: 26 hours are "1d 2h". Division drops towards
    // zero, so -61 seconds give "-1:-1" and minus half a second gives "0".
    const Case cases[] = {
        {"Mm Ss", 59 * 60 * s + 30 * s, "59m 30s"},
        {"Dd Hh", 26 * 3600 * s, "1d 2h"},
        {"D:H:M:S", 3 * 86400 * s + 23 * 3600 * s + 59 * 60 * s + 59 * s + s / 2, "3:23:59:59"},
        {"HH", 5 * 3600 * s, "55"},
        {"", 10 * s, ""},
        {"no letters", 10 * s, "no letters"},
        {"M:S", -61 * s, "-1:-1"},
        {"S", -s / 2, "0"},
        {"D", 400 * 86400 * s, "400"},
    };
    for (const Case& c : cases) EXPECT_EQ(CountdownText::Format(c.format, c.span), c.text) << c.format;
}

TEST(CountdownText, ReusesTheOutputText) {
    std::string out = "old text";
    // The earlier content must be replaced, not appended to.
    CountdownText::Format("S", 5 * Clock::kTicksPerSecond, out);
    EXPECT_EQ(out, "5");
}

}  // namespace

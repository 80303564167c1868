/*
 * Checks how a remote value of one kind reads as text, integer, real or bool, whatever kind it was
 * stored as. A table drives the four conversions together, and the later tests cover infinities,
 * NaN and the clamping of reals to an integer range.
 */
#include "platform/remote_config/remote_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::RemoteValue;

struct ReadCase {
    const char* name;
    RemoteValue value;
    std::string text;
    std::int64_t integer;
    double real;
    bool truth;
};

TEST(RemoteValue, ReadsInEveryKind) {
    // The real column shows two roundings: 9007199254740993 becomes ...992 as a double, and 0.1f
    // widens to the float's own value, not to 0.1. Integers drop the fraction toward zero, so -2.9
    // gives -2. Text must be a number as a whole: " 42 " reads as 42, but "12px" as 0. Truth of
    // text does not follow its number, since "42" is false while "1" and "YES" are true.
    const ReadCase cases[] = {
        {"true", RemoteValue(true), "true", 1, 1.0, true},
        {"false", RemoteValue(false), "false", 0, 0.0, false},
        {"int32", RemoteValue(std::int32_t{-1}), "-1", -1, -1.0, true},
        {"int64", RemoteValue(std::int64_t{9007199254740993}), "9007199254740993", 9007199254740993,
         9007199254740992.0, true},
        {"float", RemoteValue(1.5f), "1.5", 1, 1.5, true},
        {"float tenth", RemoteValue(0.1f), "0.1", 0, static_cast<double>(0.1f), true},
        {"float negative", RemoteValue(-2.9f), "-2.9", -2, static_cast<double>(-2.9f), true},
        {"numeric text", RemoteValue(std::string("2.9")), "2.9", 2, 2.9, false},
        {"integer text", RemoteValue(std::string(" 42 ")), " 42 ", 42, 42.0, false},
        {"big integer text", RemoteValue(std::string("9007199254740993")), "9007199254740993", 9007199254740993,
         9007199254740992.0, false},
        {"word text", RemoteValue(std::string("abc")), "abc", 0, 0.0, false},
        {"empty text", RemoteValue(std::string()), "", 0, 0.0, false},
        {"yes text", RemoteValue(std::string("YES")), "YES", 0, 0.0, true},
        {"one text", RemoteValue(std::string("1")), "1", 1, 1.0, true},
        {"trailing junk", RemoteValue(std::string("12px")), "12px", 0, 0.0, false},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::RemoteValueText(c.value), c.text);
        EXPECT_EQ(platform::RemoteValueLong(c.value), c.integer);
        EXPECT_EQ(platform::RemoteValueDouble(c.value), c.real);
        EXPECT_EQ(platform::RemoteValueBool(c.value), c.truth);
    }
}

TEST(RemoteValue, TextSpellingInfinityOrNaNReadsAsThatReal) {
    EXPECT_EQ(platform::RemoteValueDouble(RemoteValue(std::string("inf"))), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(platform::RemoteValueDouble(RemoteValue(std::string("nan")))));
    // The integer read of text clamps an infinity to the end of the range and turns NaN into 0.
    EXPECT_EQ(platform::RemoteValueLong(RemoteValue(std::string("-inf"))), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(platform::RemoteValueLong(RemoteValue(std::string("nan"))), 0);
}

TEST(RemoteValue, TruncationSaturatesAtTheIntegerRange) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Converting a double outside the target range is undefined in C++, so clamping has to come
    // before the cast. 2147483647.9 still truncates into range, while 2147483648.0 is the first
    // value that needs the clamp.
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {2147483647.9, 2147483647},
        {2147483648.0, 2147483647},
        {1e300, 2147483647},
        {kInf, 2147483647},
        {-2147483648.9, -2147483647 - 1},
        {-kInf, -2147483647 - 1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(platform::TruncateSaturated<std::int32_t>(c.value), c.expected);
    }
    // The int64 limit is about 9.22e18, so 9.3e18 lies just outside it on either side.
    EXPECT_EQ(platform::TruncateSaturated<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(platform::TruncateSaturated<std::int64_t>(-9.3e18), std::numeric_limits<std::int64_t>::min());
}

}  // namespace

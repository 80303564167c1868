/*
 * Checks the scalar helpers: rounding, clamping, interpolation, wrapping, tolerant comparison and
 * angles. Tests with many inputs use small local tables and stream the input into the message, so
 * a failure names its row. The focus is on edges where a plain implementation differs, such as
 * ties, negative input, empty ranges and values too large for an int.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace engine;

TEST(Mathf, RoundGoesHalfToEven) {
    struct Case {
        float value;
        float rounded;
    };
    // Ties such as 0.5 and 2.5 go to the even neighbour, 0 and 2. For -0.5 the comparison accepts
    // negative zero too, since -0.0f == 0.0f.
    const Case cases[] = {
        {0.5f, 0.0f},  {1.5f, 2.0f},   {2.5f, 2.0f},   {3.5f, 4.0f},   {-0.5f, 0.0f}, {-1.5f, -2.0f},
        {-2.5f, -2.0f}, {0.49f, 0.0f}, {0.51f, 1.0f}, {-0.51f, -1.0f}, {2.4f, 2.0f},  {7.0f, 7.0f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.value), c.rounded) << c.value;
        EXPECT_EQ(Mathf::RoundToInt(c.value), static_cast<int>(c.rounded)) << c.value;
    }
}

TEST(Mathf, IntConversionsFloorCeilAndSaturate) {
    EXPECT_EQ(Mathf::FloorToInt(-1.2f), -2);
    EXPECT_EQ(Mathf::FloorToInt(1.8f), 1);
    EXPECT_EQ(Mathf::CeilToInt(-1.8f), -1);
    EXPECT_EQ(Mathf::CeilToInt(1.2f), 2);
    // Casting an out-of-range float or a NaN to int is undefined in C++, so these inputs must be
    // caught before the cast.
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::FloorToInt(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::CeilToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(Mathf, SignOfZeroIsOne) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(3.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(Mathf, LerpClampsButLerpUnclampedExtrapolates) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
}

TEST(Mathf, InverseLerpClampsAndGivesZeroForAnEmptyRange) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // A reversed range still works: (3.5 - 4) / (2 - 4) = 0.25.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, -9.0f), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
    // The result stays 0 even for a value above the empty range, where dividing by the zero width
    // would give infinity.
    EXPECT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 5.0f), 0.0f);
}

TEST(Mathf, ClampKeepsValuesInRange) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 2.0f), 2.0f);
    EXPECT_EQ(Mathf::Clamp(-5, 0, 2), 0);
    EXPECT_EQ(Mathf::Clamp01(0.3f), 0.3f);
    EXPECT_EQ(Mathf::Clamp01(1.3f), 1.0f);
}

TEST(Mathf, MoveTowardsStepsAndLandsOnTarget) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
    // The remaining distance of 1 is less than the step of 3, so the target itself is returned and
    // exact comparison holds.
    EXPECT_EQ(Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

TEST(Mathf, RepeatWrapsNegativeValuesFromTheTop) {
    struct Case {
        float t;
        float length;
        float expected;
    };
    // Wrapping uses the floor, not the truncated remainder: -4.5 / 3 floors to -2, and -4.5 + 6 =
    // 1.5. An exact multiple such as -3 gives 0, not the length.
    const Case cases[] = {
        {5.0f, 3.0f, 2.0f}, {-1.0f, 3.0f, 2.0f}, {-3.0f, 3.0f, 0.0f}, {-4.5f, 3.0f, 1.5f}, {0.0f, 3.0f, 0.0f},
        {-370.0f, 360.0f, 350.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::Repeat(c.t, c.length), c.expected, 1e-4f) << c.t;
    }
}

TEST(Mathf, PingPongBouncesBetweenZeroAndLength) {
    struct Case {
        float t;
        float expected;
    };
    // With length 2 the pattern repeats after 4: 3 is one unit into the way back and gives 1, and
    // -1 behaves like 3.
    const Case cases[] = {{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 1.0f}, {4.0f, 0.0f}, {5.0f, 1.0f},
                          {-1.0f, 1.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Mathf::PingPong(c.t, 2.0f), c.expected, 1e-5f) << c.t;
    }
}

TEST(Mathf, ApproximatelyUsesARelativeTolerance) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
    // Half a unit beside a million is a relative gap of 5e-7 and passes, while 1e-4 beside 1 does
    // not.
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // The tolerance shrinks with the operands, so even a tiny value differs from zero. Code
    // testing for "nearly zero" needs its own threshold.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(Mathf, AnglesTakeTheShortestWay) {
    // The raw difference of 340 wraps to -20. A half turn, as in the third check, comes out as
    // +180 rather than -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 180.0f), 180.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
    // The result is not wrapped back: 350 + 20 * 0.5 = 360, not 0. In the next check t clamps to
    // 1, giving 350 + 20 = 370.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 2.0f), 370.0f);
}

TEST(Mathf, ConstantsConvertDegreesAndRadians) {
    EXPECT_FLOAT_EQ(180.0f * Mathf::Deg2Rad, 3.14159265f);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::Deg2Rad, 1.0f);
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

}  // namespace

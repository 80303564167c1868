/*
 * Checks the easing functions in two ways. A table of function pointers runs the shared rules,
 * such as the fixed end values, over the listed curves, and separate tests pin sample values that
 * tell one shape from another. A new curve gets the shared checks once it is added to the table.
 */
#include "engine/math/easing.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

namespace Easing = engine::Easing;

// The name is more than a label for failure messages: its prefix also decides whether the midpoint
// check applies.
struct Named {
    const char* name;
    float (*ease)(float);
};

const Named kAll[] = {
    {"Linear", Easing::Linear},         {"InQuad", Easing::InQuad},           {"OutQuad", Easing::OutQuad},
    {"InOutQuad", Easing::InOutQuad},   {"InCubic", Easing::InCubic},         {"OutCubic", Easing::OutCubic},
    {"InOutCubic", Easing::InOutCubic}, {"InSine", Easing::InSine},           {"OutSine", Easing::OutSine},
    {"InOutSine", Easing::InOutSine},   {"InBack", Easing::InBack},           {"OutBack", Easing::OutBack},
    {"InOutBack", Easing::InOutBack},   {"InElastic", Easing::InElastic},     {"OutElastic", Easing::OutElastic},
    {"InOutElastic", Easing::InOutElastic}, {"InBounce", Easing::InBounce},   {"OutBounce", Easing::OutBounce},
    {"InOutBounce", Easing::InOutBounce},
};

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (const Named& e : kAll) {
        EXPECT_NEAR(e.ease(0.0f), 0.0f, 1e-5f) << e.name;
        EXPECT_NEAR(e.ease(1.0f), 1.0f, 1e-5f) << e.name;
    }
}

TEST(Easing, InOutCurvesPassThroughTheMiddle) {
    for (const Named& e : kAll) {
        // Curves without this prefix are skipped, because an ease-in such as InQuad gives 0.25 at
        // the middle.
        if (!std::string_view(e.name).starts_with("InOut")) continue;
        EXPECT_NEAR(e.ease(0.5f), 0.5f, 1e-5f) << e.name;
    }
}

TEST(Easing, ShapesMatchTheirNames) {
    EXPECT_FLOAT_EQ(Easing::InQuad(0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Easing::OutQuad(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Easing::InCubic(0.5f), 0.125f);
    EXPECT_FLOAT_EQ(Easing::OutCubic(0.5f), 0.875f);
    // The first half is 2 * t * t, so 2 * 0.0625 = 0.125.
    EXPECT_FLOAT_EQ(Easing::InOutQuad(0.25f), 0.125f);
    EXPECT_NEAR(Easing::InSine(0.5f), 1.0f - 0.70710678f, 1e-6f);
    EXPECT_LT(Easing::InBack(0.2f), 0.0f);     // pulls back first
    EXPECT_GT(Easing::OutBack(0.8f), 1.0f);    // overshoots last
    EXPECT_GT(Easing::OutElastic(0.1f), 1.0f); // springs past the end
    // The first arc is 7.5625 * t * t, and 2.75 squared is 7.5625, so it reaches exactly 1 here.
    EXPECT_FLOAT_EQ(Easing::OutBounce(1.0f / 2.75f), 1.0f);  // first landing
}

TEST(Easing, BounceStaysInsideTheRange) {
    for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
        EXPECT_GE(Easing::OutBounce(t), 0.0f) << t;
        // The small slack absorbs float rounding where an arc touches 1.
        EXPECT_LE(Easing::OutBounce(t), 1.0f + 1e-6f) << t;
    }
}

}  // namespace

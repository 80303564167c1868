/*
 * Checks how AnimationCurve evaluates times, wraps them and edits its keys. Keys stay sorted with
 * one key per time, so an edit can change the index of other keys; AddKey and MoveKey return the
 * resulting index, or -1 when they refuse. Between keys the curve follows a cubic Hermite segment,
 * and outside them the pre or post wrap mode applies, Clamp unless set.
 */
#include "engine/math/animation_curve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

// 0 at t = 1 rising to 10 at t = 3, linear tangents.
AnimationCurve Ramp() { return AnimationCurve::Linear(1.0f, 0.0f, 3.0f, 10.0f); }

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(5.0f), 0.0f);
    // A lone key gives its value everywhere; its tangents of 1 have no effect.
    const AnimationCurve single({{2.0f, 7.0f, 1.0f, 1.0f}});
    EXPECT_EQ(single.Evaluate(-100.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(100.0f), 7.0f);
}

TEST(AnimationCurve, HitsKeysExactlyAndFollowsHermiteBetween) {
    const AnimationCurve curve({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}, {3.0f, -1.0f, 2.0f, 2.0f}});
    // The comparison is exact on purpose: at a key's time the stored value has to come back
    // without rounding.
    EXPECT_EQ(curve.Evaluate(0.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(3.0f), -1.0f);
    // Flat tangents: smoothstep between the first two keys.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f);
    // Smoothstep is 3s² - 2s³, which for s = 0.25 is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 3.0f * 0.0625f - 2.0f * 0.015625f);
    // Second segment, s = 0.5 over a span of 2: h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125.
    EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 0.5f * 1.0f + 0.5f * -1.0f + -0.125f * 2.0f * 2.0f);
}

TEST(AnimationCurve, FactoriesBuildLinearFlatAndEasedCurves) {
    const AnimationCurve linear = Ramp();
    // The ramp climbs 10 over a span of 2, so half a unit past its start gives 2.5.
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 2.5f);
    EXPECT_FLOAT_EQ(linear.Evaluate(2.0f), 5.0f);
    const AnimationCurve constant = AnimationCurve::Constant(0.0f, 1.0f, 4.0f);
    EXPECT_FLOAT_EQ(constant.Evaluate(0.3f), 4.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_GT(ease.Evaluate(0.9f), 0.9f);
    // Both ends fall on time 2, and since a time can hold one key, a single key remains.
    EXPECT_EQ(AnimationCurve::Linear(2.0f, 3.0f, 2.0f, 9.0f).length(), 1);
}

TEST(AnimationCurve, ClampHoldsTheEndValuesOutside) {
    const AnimationCurve curve = Ramp();
    EXPECT_EQ(curve.Evaluate(-5.0f), 0.0f);
    EXPECT_EQ(curve.Evaluate(50.0f), 10.0f);
}

TEST(AnimationCurve, WrapModesMapTimesOutsideTheKeys) {
    struct Case {
        WrapMode pre;
        WrapMode post;
        float time;
        float expected;
    };
    // The keys span 2 units and the value is (t - 1) x 5. PingPong at 0.0 lies 1 before the start
    // and is mirrored to 2.0, which gives 5. Loop before and Clamp after holds 10 at 3.5, so each
    // side follows its own mode.
    const Case cases[] = {
        {WrapMode::Clamp, WrapMode::Loop, 3.5f, 2.5f},      // 0.5 past the end -> 1.5
        {WrapMode::Clamp, WrapMode::Loop, 6.0f, 5.0f},      // two spans on -> 2.0
        {WrapMode::Loop, WrapMode::Clamp, 0.5f, 7.5f},      // 0.5 before the start -> 2.5
        {WrapMode::Loop, WrapMode::Clamp, 3.5f, 10.0f},
        {WrapMode::Clamp, WrapMode::PingPong, 3.5f, 7.5f},  // bounces back to 2.5
        {WrapMode::Clamp, WrapMode::PingPong, 5.5f, 2.5f},  // and forward again to 1.5
        {WrapMode::PingPong, WrapMode::Clamp, 0.5f, 2.5f},  // mirrored before the start -> 1.5
        {WrapMode::PingPong, WrapMode::Clamp, 0.0f, 5.0f},
    };
    for (const Case& c : cases) {
        AnimationCurve curve = Ramp();
        curve.SetPreWrapMode(c.pre);
        curve.SetPostWrapMode(c.post);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-4f) << c.time;
    }
}

TEST(AnimationCurve, KeysStaySortedWithOneKeyPerTime) {
    // Time 2 is given twice: the first key wins, so 2 is kept and 99 is dropped.
    AnimationCurve curve({{2.0f, 2.0f}, {0.0f, 0.0f}, {2.0f, 99.0f}, {1.0f, 1.0f}});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[2].value, 2.0f);

    // 1.5 sorts between 1 and 2, hence index 2. The next call finds that time taken and leaves the
    // value at 5.
    EXPECT_EQ(curve.AddKey({1.5f, 5.0f}), 2);
    EXPECT_EQ(curve.AddKey({1.5f, 6.0f}), -1);
    EXPECT_EQ(curve.length(), 4);
    EXPECT_EQ(curve.keys()[2].value, 5.0f);
}

TEST(AnimationCurve, MoveKeyResortsAndRefusesCollisions) {
    AnimationCurve curve({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}});
    // The key moves to the end, so the keys at 1 and 2 each drop one index and the new index is 2.
    EXPECT_EQ(curve.MoveKey(0, {5.0f, 50.0f}), 2);
    EXPECT_EQ(curve.keys()[2], (Keyframe{5.0f, 50.0f}));
    EXPECT_EQ(curve.MoveKey(0, {2.0f, 0.0f}), -1);
    EXPECT_EQ(curve.keys()[0], (Keyframe{1.0f, 1.0f}));
    // A key may keep its own time while its value changes, so the collision check has to leave out
    // the key being moved.
    EXPECT_EQ(curve.MoveKey(1, {2.0f, 20.0f}), 1);
    EXPECT_EQ(curve.keys()[1].value, 20.0f);
    EXPECT_EQ(curve.MoveKey(7, {9.0f, 0.0f}), -1);
    EXPECT_EQ(curve.MoveKey(-1, {9.0f, 0.0f}), -1);
}

TEST(AnimationCurve, RemoveAndReplaceKeys) {
    AnimationCurve curve = Ramp();
    EXPECT_FALSE(curve.RemoveKey(2));
    EXPECT_TRUE(curve.RemoveKey(0));
    EXPECT_EQ(curve.length(), 1);
    // Only the key at time 3 is left, so its value 10 holds at every time.
    EXPECT_EQ(curve.Evaluate(0.0f), 10.0f);

    // Replacing the keys sorts them as well, so callers need not pass them in order.
    curve.SetKeys({{4.0f, 4.0f}, {3.0f, 3.0f}});
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[0].time, 3.0f);
}

}  // namespace

/*
 * Checks the smoothing helper for floats and vectors by simulating frames. The caller owns the
 * velocity, which is passed by reference, read and updated in each call, so the loops keep one
 * variable alive across frames. The tests cover convergence, clamping at the target, a zero time
 * step, the speed limit and the exact numbers of one step.
 */
#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/math/vector.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

TEST(SmoothDamp, FloatConvergesWithoutOvershoot) {
    for (const float target : {10.0f, -10.0f}) {
        float value = 0.0f;
        float velocity = 0.0f;
        // 600 frames are ten seconds, over 33 times the smoothing time of 0.3, which leaves ample
        // time to settle.
        for (int frame = 0; frame < 600; ++frame) {
            const float next = Mathf::SmoothDamp(value, target, velocity, 0.3f, kFrame);
            // Monotonic approach: never past the target, never moving away from it.
            EXPECT_LE(std::abs(target - next), std::abs(target - value)) << frame;
            // Multiplying by the target's sign lets one check serve both directions: for -10, a
            // value of -4 gives -6 * -1 = 6.
            EXPECT_GE((target - next) * Mathf::Sign(target), 0.0f) << frame;
            value = next;
        }
        EXPECT_NEAR(value, target, 1e-3f);
    }
}

TEST(SmoothDamp, FloatWithIncomingVelocityStopsOnTheTarget) {
    float velocity = 1000.0f;
    // At 1000 units a second one frame would cover over 16 units and pass the target at 1. The
    // result must snap to the target and drop the velocity, or the next frame would shoot past
    // again.
    const float value = Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.3f, kFrame);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDamp, FloatAtTheTargetStaysWithZeroVelocity) {
    float velocity = 5.0f;
    EXPECT_EQ(Mathf::SmoothDamp(2.0f, 2.0f, velocity, 0.3f, kFrame), 2.0f);
    EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDamp, ZeroDeltaTimeMovesNothingAndStaysFinite) {
    float velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(0.0f, 1.0f, velocity, 0.3f, 0.0f), 0.0f);
    // No time has passed, so the stored velocity must survive for the next frame.
    EXPECT_EQ(velocity, 3.0f);
    velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 1.0f, velocity, 0.3f, 0.0f), 1.0f);
    // Deriving velocity as distance over time would be 0 / 0 at the target, and a NaN would then
    // spoil later calls.
    EXPECT_TRUE(std::isfinite(velocity));
}

TEST(SmoothDamp, MaxSpeedLimitsTheStep) {
    float velocity = 0.0f;
    float value = 0.0f;
    for (int frame = 0; frame < 60; ++frame) value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, kFrame, 2.0f);
    // One second at no more than 2 units a second.
    EXPECT_LE(value, 2.0f + 1e-3f);
    // The lower bound keeps a value that barely moves from passing.
    EXPECT_GT(value, 1.0f);
}

TEST(SmoothDamp, FirstStepMatchesTheStandardFormula) {
    const float smoothTime = 0.5f;
    const float omega = 2.0f / smoothTime;
    const float x = omega * kFrame;
    // This polynomial approximates exp(x), so its reciprocal is the decay over one frame; x is 4 /
    // 60, about 0.067.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = 0.0f - 10.0f;
    // The starting velocity is zero, so the usual velocity term drops out. Here temp is about
    // -0.667 and the value moves from 0 to about 0.02.
    const float temp = omega * change * kFrame;
    const float expected = 10.0f + (change + temp) * decay;

    float velocity = 0.0f;
    EXPECT_FLOAT_EQ(Mathf::SmoothDamp(0.0f, 10.0f, velocity, smoothTime, kFrame), expected);
    EXPECT_FLOAT_EQ(velocity, -omega * temp * decay);
}

TEST(SmoothDamp, VectorConvergesWithoutOvershoot) {
    const Vector3 target(3.0f, -4.0f, 12.0f);
    Vector3 value(0.0f);
    Vector3 velocity(0.0f);
    for (int frame = 0; frame < 600; ++frame) {
        const Vector3 next = SmoothDamp(value, target, velocity, 0.25f, kFrame);
        EXPECT_LE(Distance(next, target), Distance(value, target) + 1e-6f) << frame;
        // A negative dot product would mean that the step crossed the plane through the target,
        // which is the vector form of overshooting.
        EXPECT_GE(Dot(target - value, target - next), -1e-6f) << frame;
        value = next;
    }
    EXPECT_TRUE(Approximately(value, target));
}

}  // namespace

/*
 * Checks the vector helpers: axis conventions, length, projection, angles, stepping and clamping.
 * Inputs are chosen so the results are whole or simple numbers. Exact comparison marks the cases
 * where a helper must return a given value unchanged, such as landing on a target, and the
 * approximate one covers computed results.
 */
#include "engine/math/vector.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Vector, RightIsUpCrossForwardInTheLeftHandedFrame) {
    // This order of operands matters: swapping them gives left. Code that derives a right vector
    // depends on it.
    EXPECT_EQ(Cross(Vec3::up, Vec3::forward), Vec3::right);
    EXPECT_EQ(Cross(Vec3::forward, Vec3::right), Vec3::up);
    EXPECT_EQ(-Vec3::right, Vec3::left);
    EXPECT_EQ(-Vec3::up, Vec3::down);
    EXPECT_EQ(-Vec3::forward, Vec3::back);
}

TEST(Vector, NormalizeGivesZeroForTinyVectors) {
    EXPECT_TRUE(Approximately(Normalize(Vector3(3.0f, 0.0f, 4.0f)), Vector3(0.6f, 0.0f, 0.8f)));
    // A length of 1e-6 counts as zero, while the last check shows that 1e-4 in two dimensions
    // still normalises to length 1.
    EXPECT_EQ(Normalize(Vector3(1e-6f, 0.0f, 0.0f)), Vec3::zero);
    EXPECT_EQ(Normalize(Vec3::zero), Vec3::zero);
    EXPECT_FLOAT_EQ(Magnitude(Normalize(Vector2(0.0f, 1e-4f))), 1.0f);
}

TEST(Vector, LengthsAndDistances) {
    // 4 + 9 + 36 = 49, whose root is 7; the distance below uses the same offsets 2, 3 and 6.
    EXPECT_FLOAT_EQ(Magnitude(Vector3(2.0f, 3.0f, 6.0f)), 7.0f);
    EXPECT_FLOAT_EQ(SqrMagnitude(Vector3(2.0f, 3.0f, 6.0f)), 49.0f);
    EXPECT_FLOAT_EQ(Distance(Vector3(1.0f, 1.0f, 1.0f), Vector3(3.0f, 4.0f, 7.0f)), 7.0f);
    EXPECT_FLOAT_EQ(Dot(Vector2(1.0f, 2.0f), Vector2(3.0f, 4.0f)), 11.0f);
}

TEST(Vector, ApproximatelyComparesSquaredDistanceWithATenBillionth) {
    // 9e-6 squared is 8.1e-11, under the limit of 1e-10; 2e-5 squared is 4e-10, over it.
    EXPECT_TRUE(Approximately(Vec3::one, Vec3::one + Vector3(9e-6f, 0.0f, 0.0f)));
    EXPECT_FALSE(Approximately(Vec3::one, Vec3::one + Vector3(2e-5f, 0.0f, 0.0f)));
}

TEST(Vector, ProjectionsSplitAVector) {
    const Vector3 v(3.0f, 4.0f, 5.0f);
    const Vector3 normal(0.0f, 2.0f, 0.0f);
    // The normal has length 2, so the projection must divide by its squared length: 8 / 4 *
    // (0,2,0) = (0,4,0). Assuming a unit normal would give 16.
    EXPECT_TRUE(Approximately(Project(v, normal), Vector3(0.0f, 4.0f, 0.0f)));
    EXPECT_TRUE(Approximately(ProjectOnPlane(v, normal), Vector3(3.0f, 0.0f, 5.0f)));
    EXPECT_EQ(Project(v, Vec3::zero), Vec3::zero);
}

TEST(Vector, AnglesAreInDegreesAndSignedClockwiseAboutTheAxis) {
    EXPECT_FLOAT_EQ(Angle(Vec3::forward, Vec3::right), 90.0f);
    EXPECT_FLOAT_EQ(Angle(Vec3::forward, Vec3::back), 180.0f);
    // An angle to a zero vector is undefined, so 0 is returned instead of NaN.
    EXPECT_EQ(Angle(Vec3::forward, Vec3::zero), 0.0f);
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::forward, Vec3::right, Vec3::up), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::forward, Vec3::left, Vec3::up), -90.0f);
    // The turn is 45 degrees clockwise about up, so flipping the axis to down flips the sign.
    EXPECT_FLOAT_EQ(SignedAngle(Vec3::forward, Vector3(1.0f, 0.0f, 1.0f), Vec3::down), -45.0f);
}

TEST(Vector, MoveTowardsStepsAndLandsExactly) {
    EXPECT_TRUE(Approximately(MoveTowards(Vec3::zero, Vector3(10.0f, 0.0f, 0.0f), 4.0f), Vector3(4.0f, 0.0f, 0.0f)));
    // The distance is about 1.41, shorter than the step of 4, so the target comes back exactly.
    EXPECT_EQ(MoveTowards(Vec3::zero, Vector3(1.0f, 1.0f, 0.0f), 4.0f), Vector3(1.0f, 1.0f, 0.0f));
}

TEST(Vector, LerpClampsT) {
    const Vector3 a(0.0f, 0.0f, 0.0f);
    const Vector3 b(2.0f, 4.0f, 6.0f);
    EXPECT_TRUE(Approximately(Lerp(a, b, 0.5f), Vector3(1.0f, 2.0f, 3.0f)));
    EXPECT_EQ(Lerp(a, b, 3.0f), b);
    EXPECT_EQ(Lerp(a, b, -3.0f), a);
}

TEST(Vector, ClampMagnitudeShortensOnlyLongVectors) {
    EXPECT_TRUE(Approximately(ClampMagnitude(Vector3(0.0f, 10.0f, 0.0f), 2.0f), Vector3(0.0f, 2.0f, 0.0f)));
    // A vector within the limit is returned without rescaling, so no rounding creeps in.
    EXPECT_EQ(ClampMagnitude(Vector3(0.0f, 1.0f, 0.0f), 2.0f), Vector3(0.0f, 1.0f, 0.0f));
}

}  // namespace

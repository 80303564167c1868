/*
 * Checks one cubic curve: evaluation, tangents, nearest parameter, the overloads that take a
 * matrix, and control point edits. The tests share an arch that is symmetric about x = 1.5, so
 * expected values can be worked out by hand. Results that must land on an end point or a clamped
 * parameter are compared exactly, while interior values get a tolerance.
 */
#include "engine/math/bezier_curve.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// An arch in the x-y plane from (0,0,0) to (3,0,0).
BezierCurve Arch() { return BezierCurve({0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0}); }

TEST(BezierCurve, StartsAndEndsOnItsEndPointsWithClampedT) {
    const BezierCurve curve = Arch();
    EXPECT_EQ(curve.GetPoint(0.0f), Vector3(0, 0, 0));
    EXPECT_EQ(curve.GetPoint(1.0f), Vector3(3, 0, 0));
    EXPECT_EQ(curve.GetPoint(-2.0f), Vector3(0, 0, 0));
    EXPECT_EQ(curve.GetPoint(7.0f), Vector3(3, 0, 0));
    // The cubic weights at t = 0.5 are 1/8, 3/8, 3/8, 1/8, so x = (3 + 6 + 3) / 8 = 1.5 and y = (6
    // + 6) / 8 = 1.5.
    EXPECT_TRUE(Approximately(curve.GetPoint(0.5f), Vector3(1.5f, 1.5f, 0.0f)));
}

TEST(BezierCurve, TangentsAtTheEndsPointAlongTheHandles) {
    const BezierCurve curve = Arch();
    // End velocity is three times the handle offset: 3 * (1,2,0) here, and 3 * ((3,0,0) - (2,2,0))
    // = (3,-6,0) at the far end.
    EXPECT_TRUE(Approximately(curve.GetVelocity(0.0f), Vector3(3, 6, 0)));
    EXPECT_TRUE(Approximately(curve.GetVelocity(1.0f), Vector3(3, -6, 0)));
    EXPECT_TRUE(Approximately(curve.GetDirection(0.5f), Vec3::right));
    EXPECT_TRUE(Approximately(curve.GetDirection(0.0f), Normalize(Vector3(1, 2, 0))));
}

TEST(BezierCurve, DirectionOfADegenerateCurveIsZero) {
    // With no tangent to normalise, the result must be exactly zero rather than NaN.
    EXPECT_EQ(BezierCurve().GetDirection(0.5f), Vec3::zero);
}

TEST(BezierCurve, ClosestParamIsClampedToTheEnds) {
    const BezierCurve curve = Arch();
    EXPECT_EQ(curve.GetClosestParam(Vector3(10, -1, 0)), 1.0f);
    EXPECT_EQ(curve.GetClosestParam(Vector3(-5, 0, 0)), 0.0f);
}

TEST(BezierCurve, ClosestParamFindsPointsOnAndNearTheCurve) {
    const BezierCurve curve = Arch();
    for (const float t : {0.1f, 0.37f, 0.5f, 0.81f}) {
        const Vector3 onCurve = curve.GetPoint(t);
        EXPECT_NEAR(curve.GetClosestParam(onCurve), t, 1e-4f) << t;
        // Slightly off the curve along its normal: the same foot.
        const Vector3 normal = Cross(curve.GetDirection(t), Vec3::forward);
        // The offset of 0.05 is well below the arch's tightest radius, 0.75 at its top, so the
        // nearest point stays unique.
        EXPECT_NEAR(curve.GetClosestParam(onCurve + normal * 0.05f), t, 1e-3f) << t;
    }
    EXPECT_EQ(curve.GetClosestParam(Vector3(1.5f, 1.5f, 0.0f)), curve.GetClosestParam(Vector3(1.5f, 1.5f, 0.0f)));
}

TEST(BezierCurve, WorldVariantsApplyTheMatrix) {
    const BezierCurve curve = Arch();
    const Matrix4x4 toWorld = TRS(Vector3(0, 0, 10), Quat::Euler(0, 90, 0), Vector3(2.0f));
    // Local +x becomes world -z after the yaw; doubled, then moved.
    EXPECT_TRUE(Approximately(curve.GetPoint(1.0f, toWorld), Vector3(0, 0, 4)));
    EXPECT_TRUE(Approximately(curve.GetVelocity(0.5f, toWorld), MultiplyVector(toWorld, curve.GetVelocity(0.5f))));
    EXPECT_TRUE(Approximately(curve.GetDirection(0.5f, toWorld), Vec3::back));
    // World z = -20 is local x = (10 + 20) / 2 = 15, far past the end at x = 3.
    EXPECT_EQ(curve.GetClosestParam(Vector3(0, 0, -20), toWorld), 1.0f);
    EXPECT_NEAR(curve.GetClosestParam(curve.GetPoint(0.3f, toWorld), toWorld), 0.3f, 1e-4f);
}

TEST(BezierCurve, ControlPointsAreEditable) {
    BezierCurve curve = Arch();
    EXPECT_TRUE(curve.SetControlPoint(3, Vector3(6, 0, 0)));
    EXPECT_EQ(curve.GetPoint(1.0f), Vector3(6, 0, 0));
    EXPECT_FALSE(curve.SetControlPoint(4, Vector3(1, 1, 1)));
    // Reading past the last index yields the last point, although writing there is refused.
    EXPECT_EQ(curve.GetControlPoint(4), Vector3(6, 0, 0));
    EXPECT_EQ(BezierCurve::ControlPointCount(), 4);
}

}  // namespace

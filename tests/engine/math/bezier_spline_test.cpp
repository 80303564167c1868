/*
 * Checks a chain of cubic curves that share their joints and are driven by one parameter from 0 to
 * 1. A straight spline gives positions and speeds that can be derived by hand, and a closed ring
 * exercises looping, bends and the choice between curves. Construction goes through a factory that
 * rejects bad point counts, so the helpers dereference its result directly and must keep passing
 * valid counts.
 */
#include "engine/math/bezier_spline.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Two straight curves along +x: 0..3 then 3..6, evenly spaced handles.
BezierSpline Straight(bool loop = false) {
    // Seven points fit 3n + 1 with n = 2, which is what makes this dereference valid.
    return *BezierSpline::Create({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}}, loop);
}

// A closed square-ish loop of four curves.
BezierSpline Ring() {
    // Thirteen points make four curves; the last repeats the first, so the ring is already closed
    // before looping is applied.
    return *BezierSpline::Create({{0, 0, 0},  {1, 0, -1}, {3, 0, -1}, {4, 0, 0},  {5, 0, 1},   {5, 0, 3},  {4, 0, 4},
                                  {3, 0, 5},  {1, 0, 5},  {0, 0, 4},  {-1, 0, 3}, {-1, 0, 1},  {0, 0, 0}},
                                 true);
}

TEST(BezierSpline, NeedsThreeNPlusOnePoints) {
    EXPECT_FALSE(BezierSpline::Create({}));
    EXPECT_FALSE(BezierSpline::Create({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    // Five points lie between the valid counts 4 and 7: one whole curve plus a leftover handle.
    EXPECT_FALSE(BezierSpline::Create({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
    const BezierSpline spline = Straight();
    EXPECT_EQ(spline.ControlPointCount(), 7);
    EXPECT_EQ(spline.CurveCount(), 2);
    EXPECT_EQ(BezierSpline().CurveCount(), 1);
}

TEST(BezierSpline, ParameterSpansAllCurvesEvenly) {
    const BezierSpline spline = Straight();
    EXPECT_EQ(spline.GetPoint(0.0f), Vector3(0, 0, 0));
    // 0.25 times 2 curves is 0.5, the middle of the first curve, hence x = 1.5.
    EXPECT_TRUE(Approximately(spline.GetPoint(0.25f), Vector3(1.5f, 0, 0)));
    EXPECT_TRUE(Approximately(spline.GetPoint(0.5f), Vector3(3, 0, 0)));
    EXPECT_TRUE(Approximately(spline.GetPoint(0.75f), Vector3(4.5f, 0, 0)));
    EXPECT_EQ(spline.GetPoint(1.0f), Vector3(6, 0, 0));
    EXPECT_EQ(spline.GetPoint(3.0f), Vector3(6, 0, 0));
    EXPECT_EQ(spline.GetPoint(-1.0f), Vector3(0, 0, 0));
}

TEST(BezierSpline, VelocityIsTheDerivativeOverTheWholeParameter) {
    const BezierSpline spline = Straight();
    // 6 units over t in 0..1, uniformly.
    EXPECT_TRUE(Approximately(spline.GetVelocity(0.3f), Vector3(6, 0, 0)));
    EXPECT_TRUE(Approximately(spline.GetDirection(1.0f), Vec3::right));
    const float h = 1e-3f;
    const BezierSpline ring = Ring();
    const Vector3 numeric = (ring.GetPoint(0.6f + h) - ring.GetPoint(0.6f - h)) / (2.0f * h);
    // A central difference checks the scaling by curve count. 0.6 * 4 = 2.4 and h moves that by
    // only 0.004, so both samples stay inside the third curve and no joint disturbs the estimate.
    EXPECT_NEAR(Distance(ring.GetVelocity(0.6f), numeric), 0.0f, 0.05f);
}

TEST(BezierSpline, LoopKeepsTheEndOnTheStart) {
    BezierSpline ring = Ring();
    EXPECT_TRUE(ring.loop());
    EXPECT_EQ(ring.GetPoint(1.0f), ring.GetPoint(0.0f));
    // Points 0 and 12 are the same joint of a loop, so writing either one must update the other;
    // otherwise the ring would open.
    EXPECT_TRUE(ring.SetControlPoint(0, Vector3(0, 1, 0)));
    EXPECT_EQ(ring.GetControlPoint(12), Vector3(0, 1, 0));
    EXPECT_TRUE(ring.SetControlPoint(12, Vector3(0, 2, 0)));
    EXPECT_EQ(ring.GetControlPoint(0), Vector3(0, 2, 0));

    BezierSpline open = Straight();
    open.SetLoop(true);
    // Turning looping on moves the last point from (6,0,0) onto the first one.
    EXPECT_EQ(open.GetPoint(1.0f), Vector3(0, 0, 0));
}

TEST(BezierSpline, ControlPointEditsAreRangeChecked) {
    BezierSpline spline = Straight();
    EXPECT_FALSE(spline.SetControlPoint(7, Vector3(1, 1, 1)));
    EXPECT_FALSE(spline.SetControlPoint(-1, Vector3(1, 1, 1)));
    EXPECT_TRUE(spline.SetControlPoint(6, Vector3(6, 6, 0)));
    // Without looping, editing the last point must leave the first alone.
    EXPECT_EQ(spline.GetControlPoint(0), Vector3(0, 0, 0));
    EXPECT_EQ(spline.GetPoint(1.0f), Vector3(6, 6, 0));
}

TEST(BezierSpline, ClosestParamIsClampedToTheEnds) {
    const BezierSpline spline = Straight();
    EXPECT_EQ(spline.GetClosestParam(Vector3(9, 1, 0)), 1.0f);
    EXPECT_EQ(spline.GetClosestParam(Vector3(-4, 0, 2)), 0.0f);
    // Far from the curve, where squared distances barely change near the minimum.
    EXPECT_NEAR(spline.GetClosestParam(Vector3(4.5f, 30, -20)), 0.75f, 1e-5f);
}

TEST(BezierSpline, ClosestParamFindsTheNearestCurveOfALoop) {
    const BezierSpline ring = Ring();
    // One sample per curve: multiplied by 4 these are 0.2, 1.2, 2.2 and 3.2, so a search that
    // skips a curve fails.
    for (const float t : {0.05f, 0.3f, 0.55f, 0.8f}) {
        EXPECT_NEAR(ring.GetClosestParam(ring.GetPoint(t)), t, 1e-4f) << t;
    }
    // Uneven scale changes distances, but the queried point lies on the curve, so its distance is
    // zero in either space and t stays 0.3.
    const Matrix4x4 toWorld = TRS(Vector3(100, 0, 0), Quat::Euler(0, 45, 0), Vector3(1, 1, 3));
    EXPECT_NEAR(ring.GetClosestParam(ring.GetPoint(0.3f, toWorld), toWorld), 0.3f, 1e-4f);
}

}  // namespace

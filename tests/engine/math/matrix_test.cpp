/*
 * Checks how transforms are composed, inverted and applied to points and to directions. The sample
 * values make a wrong order of scale, rotation and translation visible.
 */
#include "engine/math/matrix.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Matrix, TrsScalesThenRotatesThenMoves) {
    const Matrix4x4 m = TRS(Vector3(10.0f, 0.0f, 0.0f), Quat::Euler(0.0f, 90.0f, 0.0f), Vector3(2.0f));
    // (0,0,1) -> scaled (0,0,2) -> yawed right (2,0,0) -> moved (12,0,0).
    EXPECT_TRUE(Approximately(MultiplyPoint(m, Vec3::forward), Vector3(12.0f, 0.0f, 0.0f)));
    // Directions ignore the translation, so x is 2 here and not 12.
    EXPECT_TRUE(Approximately(MultiplyVector(m, Vec3::forward), Vector3(2.0f, 0.0f, 0.0f)));
}

TEST(Matrix, InverseMapsWorldPointsBack) {
    const Matrix4x4 m = TRS(Vector3(1.0f, 2.0f, 3.0f), Quat::Euler(10.0f, 20.0f, 30.0f), Vector3(1.0f, 2.0f, 0.5f));
    const Vector3 point(-4.0f, 5.0f, 6.0f);
    const Vector3 back = MultiplyPoint(Inverse(m), MultiplyPoint(m, point));
    EXPECT_NEAR(Distance(back, point), 0.0f, 1e-4f);
}

TEST(Matrix, MultiplyPointDividesByW) {
    Matrix4x4 m(1.0f);
    // Makes the homogeneous w equal 2 for any point, so the division halves the coordinates.
    m[3][3] = 2.0f;
    EXPECT_TRUE(Approximately(MultiplyPoint(m, Vector3(2.0f, 4.0f, 6.0f)), Vector3(1.0f, 2.0f, 3.0f)));
}

}  // namespace

/*
 * Checks rotations in a left-handed frame with x right, y up and z forward, with angles in
 * degrees. Results are judged either by where they send a vector or by comparing whole rotations
 * with the sign of the quaternion ignored. The Euler tests fix the turning directions and the
 * order first, and later tests use Euler rotations as their reference values. Degenerate input
 * such as zero or parallel vectors must give a defined rotation.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;

constexpr float kLoose = 1e-4f;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = kLoose) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation (q and -q both count).
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
    // For unit quaternions the dot product is the cosine of half the angle between them, so both
    // arguments must be normalised. The cosine is flat near 1: a tolerance of 1e-5 still admits
    // about half a degree.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

TEST(Quaternion, EulerTurnsTheBasisTheLeftHandedWay) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    // Rows with one angle fix the sign of that turn; rows with two fix the order. For {90, 90, 0},
    // turning about Y first would leave up unchanged and end at forward instead of right.
    const Case cases[] = {
        {{0, 90, 0}, Vec3::forward, Vec3::right},   // yaw right
        {{0, -90, 0}, Vec3::forward, Vec3::left},   // yaw left
        {{90, 0, 0}, Vec3::forward, Vec3::down},    // pitch nose down
        {{-90, 0, 0}, Vec3::forward, Vec3::up},     // pitch nose up
        {{0, 0, 90}, Vec3::right, Vec3::up},        // roll left wing up
        {{0, 0, 90}, Vec3::up, Vec3::left},
        {{90, 90, 0}, Vec3::up, Vec3::right},       // X before Y: up -> forward -> right
        {{0, 90, 90}, Vec3::right, Vec3::up},       // Z before Y: right -> up, Y keeps up
        {{90, 0, 90}, Vec3::right, Vec3::forward},  // Z before X: right -> up -> forward
    };
    for (const Case& c : cases) {
        ExpectNear(Quat::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 angles(30.0f, 50.0f, 70.0f);
    // The rightmost factor acts on a vector first, so this product reads Z, X, Y from right to
    // left.
    const Quaternion composed = Quat::AngleAxis(angles.y, Vec3::up) * Quat::AngleAxis(angles.x, Vec3::right) *
                                Quat::AngleAxis(angles.z, Vec3::forward);
    ExpectSameRotation(Quat::Euler(angles), composed);
    ExpectSameRotation(Quat::Euler(30.0f, 50.0f, 70.0f), composed);
}

TEST(Quaternion, EulerAnglesRoundTripIntoZeroTo360) {
    struct Case {
        Vector3 euler;
        Vector3 readBack;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-90, 0, 0}, {270, 0, 0}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{45, 400, 0}, {45, 40, 0}},
        {{80, 170, 250}, {80, 170, 250}},
        {{0, 0, 180}, {0, 0, 180}},
        {{89.9f, 12, 34}, {89.9f, 12, 34}},
    };
    for (const Case& c : cases) {
        const Vector3 readBack = Quat::EulerAngles(Quat::Euler(c.euler));
        // The tolerance is wider than for directions because near 90 degrees of pitch a tiny
        // rounding error in the quaternion moves the recovered angles noticeably.
        ExpectNear(readBack, c.readBack, 2e-3f);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(readBack[i], 0.0f);
            // The upper bound is exclusive: a full turn must read back as 0, not 360.
            EXPECT_LT(readBack[i], 360.0f);
        }
    }
}

TEST(Quaternion, EulerAnglesAtTheGimbalLimitKeepTheRotation) {
    for (const float x : {90.0f, -90.0f}) {
        const Quaternion rotation = Quat::Euler(x, 30.0f, 20.0f);
        const Vector3 angles = Quat::EulerAngles(rotation);
        // With the pitch at 90 or -90, yaw and roll turn about the same line and cannot be told
        // apart. By convention roll becomes 0 and yaw takes the whole turn: 30 - 20 = 10 for x =
        // 90, and 30 + 20 = 50 for x = -90.
        EXPECT_EQ(angles.z, 0.0f);
        ExpectSameRotation(Quat::Euler(angles), rotation);
    }
}

TEST(Quaternion, EulerAnglesOfAnyRotationRebuildIt) {
    // The uneven steps give 10 * 9 * 9 = 810 rotations. Pitches beyond 90 degrees can read back as
    // different angles for the same rotation, so the rotations are compared and not the angles.
    for (float x = -180.0f; x < 180.0f; x += 37.0f) {
        for (float y = -180.0f; y < 180.0f; y += 41.0f) {
            for (float z = -180.0f; z < 180.0f; z += 43.0f) {
                const Quaternion rotation = Quat::Euler(x, y, z);
                ExpectSameRotation(Quat::Euler(Quat::EulerAngles(rotation)), rotation);
            }
        }
    }
}

TEST(Quaternion, AngleAxisIsClockwiseSeenFromTheAxisTip) {
    ExpectNear(Quat::AngleAxis(90.0f, Vec3::up) * Vec3::forward, Vec3::right);
    // The axis need not have unit length; a zero axis gives no rotation.
    ExpectNear(Quat::AngleAxis(90.0f, Vector3(0.0f, 5.0f, 0.0f)) * Vec3::forward, Vec3::right);
    ExpectSameRotation(Quat::AngleAxis(45.0f, Vec3::zero), Quat::identity);
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
    const Vector3 cases[][2] = {
        {Vec3::forward, Vec3::right},
        {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
        {Vec3::up, Vec3::down},
        {Vec3::right, Vec3::left},
        {Vec3::forward, Vector3(0, 0, 7)},
    };
    for (const auto& [from, to] : cases) {
        // Opposite directions have a zero cross product and no unique turning axis. The check
        // therefore asks only where the direction lands, not which axis was used.
        ExpectNear(Quat::FromToRotation(from, to) * Normalize(from), Normalize(to));
    }
    ExpectSameRotation(Quat::FromToRotation(Vec3::zero, Vec3::up), Quat::identity);
}

// Mapping one direction onto another leaves a free twist about the target, which the previous test
// would accept. Comparing the full rotation rules that twist out.
TEST(Quaternion, FromToRotationTakesTheShortestArc) {
    // The turn from forward to right is a pure yaw about up.
    ExpectSameRotation(Quat::FromToRotation(Vec3::forward, Vec3::right), Quat::Euler(0.0f, 90.0f, 0.0f));
}

TEST(Quaternion, LookRotationMapsForwardOntoTheGivenDirection) {
    ExpectSameRotation(Quat::LookRotation(Vec3::right), Quat::Euler(0.0f, 90.0f, 0.0f));
    ExpectSameRotation(Quat::LookRotation(Vec3::forward), Quat::identity);
    ExpectSameRotation(Quat::LookRotation(Vec3::back), Quat::Euler(0.0f, 180.0f, 0.0f));

    const Vector3 direction(1.0f, -2.0f, 3.0f);
    const Quaternion look = Quat::LookRotation(direction, Vec3::up);
    ExpectNear(look * Vec3::forward, Normalize(direction));
    // Up stays in the plane of forward and world up, on the upper side.
    const Vector3 up = look * Vec3::up;
    EXPECT_NEAR(Dot(up, Cross(Vec3::up, direction)), 0.0f, kLoose);
    EXPECT_GT(up.y, 0.0f);
    // Right is up cross forward in this frame: here (3, 0, -1) before normalising, which is
    // horizontal, so the view has no roll.
    ExpectNear(look * Vec3::right, Normalize(Cross(Vec3::up, direction)));
}

TEST(Quaternion, YawLookRotationIsTheLookRotationOfTheHorizontalDirection) {
    for (int degrees = -360; degrees <= 360; degrees += 15) {
        // The extra half degree keeps the samples off the exact axes; straight back is checked
        // separately below.
        const float radians = glm::radians(static_cast<float>(degrees) + 0.5f);
        // Sine goes to x and cosine to z because yaw 0 faces +z and positive yaw turns towards +x.
        const Vector3 direction(3.0f * std::sin(radians), 0.0f, 3.0f * std::cos(radians));
        ExpectSameRotation(Quat::YawLookRotation(direction), Quat::LookRotation(direction));
        // Adding height must not change the result, since only the horizontal part of the
        // direction counts.
        ExpectSameRotation(Quat::YawLookRotation(direction + Vector3(0.0f, 5.0f, 0.0f)), Quat::LookRotation(direction));
    }
    ExpectSameRotation(Quat::YawLookRotation(Vec3::back), Quat::Euler(0.0f, 180.0f, 0.0f));
    // A vertical direction has no horizontal part to face, so it falls back to identity just like
    // zero.
    ExpectSameRotation(Quat::YawLookRotation(Vec3::up), Quat::identity);
    ExpectSameRotation(Quat::YawLookRotation(Vec3::zero), Quat::identity);
}

TEST(Quaternion, LookRotationHonoursACustomUp) {
    const Quaternion look = Quat::LookRotation(Vec3::forward, Vec3::right);
    ExpectNear(look * Vec3::forward, Vec3::forward);
    // The requested up is perpendicular to forward here, so it is reached exactly instead of being
    // tilted into place.
    ExpectNear(look * Vec3::up, Vec3::right);
}

TEST(Quaternion, LookRotationDegenerateInputs) {
    ExpectSameRotation(Quat::LookRotation(Vec3::zero), Quat::identity);
    // Up parallel to forward: still looks the right way.
    ExpectNear(Quat::LookRotation(Vec3::up) * Vec3::forward, Vec3::up);
    // Roll is left unchecked because a parallel up gives no information about it.
    ExpectNear(Quat::LookRotation(Vec3::down, Vec3::up) * Vec3::forward, Vec3::down);
}

// The cases with -b fail if the sign is not handled: the long way round is a turn of -270 degrees,
// whose midpoint is yaw -135 instead of 45.
TEST(Quaternion, SlerpAndLerpInterpolateAlongTheShortestArcWithClampedT) {
    const Quaternion a = Quat::identity;
    const Quaternion b = Quat::Euler(0.0f, 90.0f, 0.0f);
    ExpectSameRotation(Quat::Slerp(a, b, 0.5f), Quat::Euler(0.0f, 45.0f, 0.0f));
    ExpectSameRotation(Quat::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quat::Slerp(a, b, -1.0f), a);
    // At the midpoint a normalised linear blend matches the spherical one by symmetry. Without
    // normalising, its length would be about 0.92 and the comparison would fail.
    ExpectSameRotation(Quat::Lerp(a, b, 0.5f), Quat::Euler(0.0f, 45.0f, 0.0f));
    ExpectSameRotation(Quat::Lerp(a, b, 3.0f), b);
    // -b is the same rotation; both still take the short way.
    ExpectSameRotation(Quat::Slerp(a, -b, 0.5f), Quat::Euler(0.0f, 45.0f, 0.0f));
    ExpectSameRotation(Quat::Lerp(a, -b, 0.5f), Quat::Euler(0.0f, 45.0f, 0.0f));
}

TEST(Quaternion, AngleMeasuresTheTurnBetweenRotations) {
    EXPECT_NEAR(Quat::Angle(Quat::identity, Quat::Euler(0.0f, 90.0f, 0.0f)), 90.0f, kLoose);
    EXPECT_NEAR(Quat::Angle(Quat::Euler(0.0f, 350.0f, 0.0f), Quat::Euler(0.0f, 10.0f, 0.0f)), 20.0f, 1e-3f);
    // The cosine of half this angle is about 1 - 9.5e-8, within two float steps of 1, so taking
    // its arccosine in float would lose the angle.
    EXPECT_NEAR(Quat::Angle(Quat::identity, Quat::Euler(0.0f, 0.05f, 0.0f)), 0.05f, 1e-4f);
    EXPECT_EQ(Quat::Angle(Quat::identity, Quat::identity), 0.0f);
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    const Quaternion target = Quat::Euler(0.0f, 90.0f, 0.0f);
    ExpectSameRotation(Quat::RotateTowards(Quat::identity, target, 30.0f), Quat::Euler(0.0f, 30.0f, 0.0f));
    // A step larger than the remaining 90 degrees stops at the target instead of passing it.
    ExpectSameRotation(Quat::RotateTowards(Quat::identity, target, 120.0f), target);
    // With no angle left to turn, the target must come back rather than NaN.
    ExpectSameRotation(Quat::RotateTowards(target, target, 5.0f), target);
}

TEST(Quaternion, InverseUndoesTheRotation) {
    const Quaternion rotation = Quat::Euler(10.0f, 20.0f, 30.0f);
    const Vector3 v(1.0f, 2.0f, 3.0f);
    ExpectNear(Quat::Inverse(rotation) * (rotation * v), v);
}

}  // namespace

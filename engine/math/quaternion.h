#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/vector.h"

namespace engine {

// glm's quaternion; rotate a vector with `rotation * vector`, combine with `a * b` (b first).
using Quaternion = glm::quat;

// Rotations in the engine's left-handed frame, angles in degrees. A positive angle turns
// clockwise seen from the tip of the axis: 90 about up turns forward into right.
namespace Quat {

inline const Quaternion identity{1.0f, 0.0f, 0.0f, 0.0f};

// Euler angles apply Z first, then X, then Y (about the fixed axes):
// Euler(v) == AngleAxis(v.y, up) * AngleAxis(v.x, right) * AngleAxis(v.z, forward).
Quaternion Euler(const Vector3& degrees);
Quaternion Euler(float x, float y, float z);
// The inverse of Euler, each angle in 0..360. At x = +-90 the z angle is 0 and y carries
// the combined turn.
Vector3 EulerAngles(const Quaternion& rotation);

// A zero axis gives the identity.
Quaternion AngleAxis(float degrees, const Vector3& axis);
// The shortest rotation turning `from` onto `to`; identity when either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// The rotation whose forward (+z) is `forward` and whose up is as close to `up` as it can be.
// A zero forward gives the identity; an up parallel to forward gives the shortest turn of +z.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3::up);
// LookRotation(forward, Vec3::up) for a forward in the horizontal plane (its y is ignored): a pure
// yaw from the half-angle formulas, for the many characters that turn every step.
Quaternion YawLookRotation(const Vector3& forward);

// Interpolation along the shortest arc, t clamped to 0..1.
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
// Normalised linear interpolation along the shortest arc, t clamped to 0..1.
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
// Angle in degrees between two rotations, 0..180.
float Angle(const Quaternion& a, const Quaternion& b);
// Turns from toward to by at most maxDegreesDelta.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
Quaternion Inverse(const Quaternion& rotation);

}  // namespace Quat
}  // namespace engine

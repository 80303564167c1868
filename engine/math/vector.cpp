/*
 * Splits a vector into parts along and across a normal, and signs an angle by the side its cross
 * product falls on.
 */
#include "engine/math/vector.h"

namespace engine {

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrLength = SqrMagnitude(onNormal);
    if (sqrLength < Mathf::Epsilon) return Vec3::zero;
    // Dividing by the squared length lets onNormal have any length.
    return onNormal * (Dot(v, onNormal) / sqrLength);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) { return v - Project(v, planeNormal); }

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float angle = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0.0f ? -angle : angle;
}

}  // namespace engine

#include "engine/math/quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/mat3x3.hpp>

namespace engine::Quat {
namespace {

// Beyond this |sin x| the X angle counts as +-90 degrees and Z folds into Y.
constexpr double kGimbalLimit = 1.0 - 1e-10;

// Maps radians to degrees in 0..360, never 360 itself after rounding to float.
float ToDegrees360(double radians) {
    double degrees = std::fmod(radians * 180.0 / std::numbers::pi, 360.0);
    if (degrees < 0.0) degrees += 360.0;
    const float result = static_cast<float>(degrees);
    return result >= 360.0f ? 0.0f : result;
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return glm::normalize(glm::slerp(a, b, t));
}

}  // namespace

Quaternion Euler(const Vector3& degrees) {
    return AngleAxis(degrees.y, Vec3::up) * AngleAxis(degrees.x, Vec3::right) * AngleAxis(degrees.z, Vec3::forward);
}

Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }

Vector3 EulerAngles(const Quaternion& rotation) {
    // Rows of the rotation matrix Ry * Rx * Rz, in double so that angles near the gimbal
    // limit keep their precision.
    const glm::dquat q = glm::normalize(glm::dquat(rotation));
    const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);

    const double sinX = std::clamp(-m12, -1.0, 1.0);
    const double x = std::asin(sinX);
    if (std::abs(sinX) > kGimbalLimit) {
        return {ToDegrees360(x), ToDegrees360(std::atan2(-m20, m00)), 0.0f};
    }
    return {ToDegrees360(x), ToDegrees360(std::atan2(m02, m22)), ToDegrees360(std::atan2(m10, m11))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalize(axis);
    if (unit == Vec3::zero) return identity;
    return glm::angleAxis(degrees * Mathf::Deg2Rad, unit);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = Normalize(from);
    const Vector3 t = Normalize(to);
    if (f == Vec3::zero || t == Vec3::zero) return identity;

    const float cosine = Dot(f, t);
    if (cosine >= 1.0f - 1e-6f) return identity;
    if (cosine <= -1.0f + 1e-6f) {
        // Opposite: half a turn about any axis perpendicular to from.
        Vector3 axis = Cross(Vec3::right, f);
        if (SqrMagnitude(axis) < 1e-6f) axis = Cross(Vec3::up, f);
        return glm::angleAxis(std::numbers::pi_v<float>, Normalize(axis));
    }
    const Vector3 axis = Cross(f, t);
    return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalize(forward);
    if (z == Vec3::zero) return identity;
    const Vector3 x = Normalize(Cross(up, z));
    if (x == Vec3::zero) return FromToRotation(Vec3::forward, z);
    const Vector3 y = Cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion YawLookRotation(const Vector3& forward) {
    const Vector3 z = Normalize(Vector3(forward.x, 0.0f, forward.z));
    if (z == Vec3::zero) return identity;
    // The yaw's sine is z.x and its cosine z.z; the larger half-angle term is taken from a root so
    // the division stays well away from zero.
    if (z.z >= 0.0f) {
        const float w = std::sqrt(0.5f * (1.0f + z.z));
        return Quaternion(w, 0.0f, z.x / (2.0f * w), 0.0f);
    }
    const float y = std::sqrt(0.5f * (1.0f - z.z));
    return Quaternion(z.x / (2.0f * y), 0.0f, y, 0.0f);
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    const float clamped = Mathf::Clamp01(t);
    const Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - clamped) + target * clamped);
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // atan2 of the relative rotation keeps small angles exact, unlike acos of the dot.
    const Quaternion relative = glm::conjugate(a) * b;
    const float halfSine = glm::length(Vector3(relative.x, relative.y, relative.z));
    return 2.0f * std::atan2(halfSine, std::abs(relative.w)) * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Inverse(const Quaternion& rotation) { return glm::inverse(rotation); }

}  // namespace engine::Quat

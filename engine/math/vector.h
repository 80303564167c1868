#pragma once

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/math/mathf.h"

// Vectors are glm's. The frame is left-handed, y up, z forward, x right:
// right = Cross(up, forward). Angles are in degrees.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;

template <glm::length_t L>
using Vec = glm::vec<L, float>;

namespace Vec3 {
inline constexpr Vector3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 left{-1.0f, 0.0f, 0.0f};
}  // namespace Vec3

// Below this length a vector counts as zero when normalising.
inline constexpr float kNormalizeThreshold = 1e-5f;

template <glm::length_t L>
float Dot(const Vec<L>& a, const Vec<L>& b) {
    return glm::dot(a, b);
}

inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }

template <glm::length_t L>
float SqrMagnitude(const Vec<L>& v) {
    return glm::dot(v, v);
}

template <glm::length_t L>
float Magnitude(const Vec<L>& v) {
    return glm::length(v);
}

template <glm::length_t L>
float Distance(const Vec<L>& a, const Vec<L>& b) {
    return glm::length(a - b);
}

// A vector no longer than kNormalizeThreshold normalises to zero instead of NaN.
template <glm::length_t L>
Vec<L> Normalize(const Vec<L>& v) {
    const float length = Magnitude(v);
    return length > kNormalizeThreshold ? v / length : Vec<L>(0.0f);
}

// Interpolates with t clamped to 0..1.
template <glm::length_t L>
Vec<L> Lerp(const Vec<L>& a, const Vec<L>& b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

// Moves current toward target by at most maxDistanceDelta, landing exactly on target.
template <glm::length_t L>
Vec<L> MoveTowards(const Vec<L>& current, const Vec<L>& target, float maxDistanceDelta) {
    const Vec<L> delta = target - current;
    const float sqrDistance = SqrMagnitude(delta);
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <glm::length_t L>
Vec<L> ClampMagnitude(const Vec<L>& v, float maxLength) {
    const float sqrLength = SqrMagnitude(v);
    if (sqrLength <= maxLength * maxLength) return v;
    return v / std::sqrt(sqrLength) * maxLength;
}

// Equal when the squared distance is below 1e-10.
template <glm::length_t L>
bool Approximately(const Vec<L>& a, const Vec<L>& b) {
    return SqrMagnitude(a - b) < 1e-10f;
}

// Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
template <glm::length_t L>
float Angle(const Vec<L>& from, const Vec<L>& to) {
    const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    const float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

// Zero when onNormal is zero.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);

// Angle in degrees, -180..180, positive when turning from `from` to `to` is clockwise seen
// from the tip of axis (left-handed: SignedAngle(forward, right, up) == 90).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);

// Critically damped approach of target; see Mathf::SmoothDamp.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float deltaTime, float maxSpeed = Mathf::Infinity);

}  // namespace engine

/*
 * Moves a float or a Vector3 smoothly toward a target over repeated calls. Both public overloads
 * hand over to one template, which relies on the DotOf and ClampLength overloads to treat scalars
 * and vectors alike. The caller owns the velocity and must pass the same variable back on each
 * step, since it is the only state carried between them.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector.h"

namespace engine {
namespace {

float DotOf(float a, float b) { return a * b; }
float DotOf(const Vector3& a, const Vector3& b) { return Dot(a, b); }

float ClampLength(float value, float maxLength) { return Mathf::Clamp(value, -maxLength, maxLength); }
Vector3 ClampLength(const Vector3& value, float maxLength) { return ClampMagnitude(value, maxLength); }

// The critically damped spring, integrated with the usual cubic fit of exp(-x). Once a step
// would carry the value past the target (or it already sits on it) it stops on the target.
template <class T>
T SmoothDampOf(const T& current, const T& target, T& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // The floor keeps omega finite and stops an infinite maxSpeed times a zero smoothTime from
    // giving NaN.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    // Capping the gap caps the speed: maxSpeed 10 with smoothTime 0.3 pulls toward a point at most
    // 3 units away.
    const T change = ClampLength(current - target, maxSpeed * smoothTime);
    const T limitedTarget = current - change;
    const T temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    const T output = limitedTarget + (change + temp) * decay;

    const T toTarget = target - current;
    // At zero distance the dot product below is 0 and could not detect leftover velocity carrying
    // the value off the target.
    const bool atTarget = DotOf(toTarget, toTarget) == 0.0f;
    if (atTarget || DotOf(toTarget, output - target) > 0.0f) {
        velocity = T(0.0f);
        return target;
    }
    return output;
}

}  // namespace

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
    return SmoothDampOf(current, target, currentVelocity, smoothTime, deltaTime, maxSpeed);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
    return SmoothDampOf(current, target, currentVelocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace engine

/*
 * Evaluates a cubic Bézier and its derivative as weighted sums, clamping the parameter first so
 * that values past an end give that end's result.
 */
#include "engine/math/bezier.h"

namespace engine::Bezier {

Vector3 GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float s = Mathf::Clamp01(t);
    const float u = 1.0f - s;
    // The weights sum to 1: at s = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return u * u * u * p0 + 3.0f * u * u * s * p1 + 3.0f * u * s * s * p2 + s * s * s * p3;
}

Vector3 GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float s = Mathf::Clamp01(t);
    const float u = 1.0f - s;
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * s * (p2 - p1) + 3.0f * s * s * (p3 - p2);
}

}  // namespace engine::Bezier

#pragma once

#include "engine/math/mathf.h"
#include "engine/math/vector.h"

// Cubic Bézier evaluation shared by BezierCurve and BezierSpline.
namespace engine::Bezier {

// t is clamped to 0..1.
Vector3 GetPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);
// dB/dt; t is clamped to 0..1.
Vector3 GetFirstDerivative(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t);

// True when a lies strictly closer to target than b. Written as (a - b) . (a + b - 2 target)
// instead of comparing squared distances, which lose all precision near the minimum when
// target is far from both.
inline bool Closer(const Vector3& a, const Vector3& b, const Vector3& target) {
    return Dot(a - b, a + b - 2.0f * target) < 0.0f;
}

// The parameter in 0..1 whose point (pointAt(t)) lies closest to target: the nearest of
// `samples` + 1 evenly spaced parameters, refined by golden-section search over the spans
// on either side. Deterministic; an end is returned exactly when it is the closest.
template <class PointAt>
float ClosestParam(const PointAt& pointAt, int samples, const Vector3& target) {
    const float step = 1.0f / static_cast<float>(samples);
    float best = 0.0f;
    Vector3 bestPoint = pointAt(0.0f);
    for (int i = 1; i <= samples; ++i) {
        const float t = i == samples ? 1.0f : static_cast<float>(i) * step;
        const Vector3 point = pointAt(t);
        if (Closer(point, bestPoint, target)) {
            best = t;
            bestPoint = point;
        }
    }

    constexpr float kInverseGolden = 0.618034f;
    constexpr int kIterations = 32;
    float low = Mathf::Clamp(best - step, 0.0f, 1.0f);
    float high = Mathf::Clamp(best + step, 0.0f, 1.0f);
    float a = high - (high - low) * kInverseGolden;
    float b = low + (high - low) * kInverseGolden;
    Vector3 pointA = pointAt(a);
    Vector3 pointB = pointAt(b);
    for (int i = 0; i < kIterations; ++i) {
        if (Closer(pointA, pointB, target)) {
            high = b;
            b = a;
            pointB = pointA;
            a = high - (high - low) * kInverseGolden;
            pointA = pointAt(a);
        } else {
            low = a;
            a = b;
            pointA = pointB;
            b = low + (high - low) * kInverseGolden;
            pointB = pointAt(b);
        }
    }
    const float refined = 0.5f * (low + high);
    return Closer(pointAt(refined), bestPoint, target) ? refined : best;
}

}  // namespace engine::Bezier

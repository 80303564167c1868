/*
 * Evaluates one segment by handing its four stored points to the Bezier functions. The matrix
 * overloads compute the local result first and then transform it, so the stored points stay local.
 * The closest-point searches pass GetPoint as a callback to Bezier::ClosestParam.
 */
#include "engine/math/bezier_curve.h"

#include "engine/math/bezier.h"

namespace engine {
namespace {

// Samples lie 1/16 apart and refinement looks one step either side of the best, so fewer samples
// make it easier to settle on the wrong bend.
constexpr int kClosestSamples = 16;

int ClampIndex(int index) { return Mathf::Clamp(index, 0, BezierCurve::ControlPointCount() - 1); }

}  // namespace

BezierCurve::BezierCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3)
    : m_points{p0, p1, p2, p3} {}

const Vector3& BezierCurve::GetControlPoint(int index) const { return m_points[ClampIndex(index)]; }

bool BezierCurve::SetControlPoint(int index, const Vector3& point) {
    if (index < 0 || index >= ControlPointCount()) return false;
    m_points[index] = point;
    return true;
}

Vector3 BezierCurve::GetPoint(float t) const {
    return Bezier::GetPoint(m_points[0], m_points[1], m_points[2], m_points[3], t);
}

Vector3 BezierCurve::GetPoint(float t, const Matrix4x4& localToWorld) const {
    return MultiplyPoint(localToWorld, GetPoint(t));
}

Vector3 BezierCurve::GetVelocity(float t) const {
    return Bezier::GetFirstDerivative(m_points[0], m_points[1], m_points[2], m_points[3], t);
}

Vector3 BezierCurve::GetVelocity(float t, const Matrix4x4& localToWorld) const {
    return MultiplyVector(localToWorld, GetVelocity(t));
}

Vector3 BezierCurve::GetDirection(float t) const { return Normalize(GetVelocity(t)); }

Vector3 BezierCurve::GetDirection(float t, const Matrix4x4& localToWorld) const {
    // Normalized after the transform, because a scaling matrix would change the length of a unit
    // vector.
    return Normalize(GetVelocity(t, localToWorld));
}

float BezierCurve::GetClosestParam(const Vector3& point) const {
    return Bezier::ClosestParam([this](float t) { return GetPoint(t); }, kClosestSamples, point);
}

float BezierCurve::GetClosestParam(const Vector3& worldPoint, const Matrix4x4& localToWorld) const {
    // Candidates are transformed before measuring: under non-uniform scale the nearest local point
    // need not be the nearest world point.
    return Bezier::ClosestParam([&](float t) { return GetPoint(t, localToWorld); }, kClosestSamples, worldPoint);
}

}  // namespace engine

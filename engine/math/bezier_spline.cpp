/*
 * Runs one parameter over a chain of cubic segments that share their joints. SegmentAt turns it
 * into a first point and a local parameter, which evaluation passes to the Bezier functions.
 * Create refuses bad point counts and later edits never change the count, so evaluation can read
 * four points from there without checks.
 */
#include "engine/math/bezier_spline.h"

#include "engine/math/bezier.h"

namespace engine {
namespace {

constexpr int kClosestSamplesPerCurve = 16;

}  // namespace

BezierSpline::BezierSpline() : m_points(4, Vec3::zero) {}

// Going through SetLoop closes a looping spline from the start. It reads front(), so the vector
// must not be empty, which Create ensures.
BezierSpline::BezierSpline(std::vector<Vector3> points, bool loop) : m_points(std::move(points)) { SetLoop(loop); }

std::optional<BezierSpline> BezierSpline::Create(std::vector<Vector3> points, bool loop) {
    // Seven points pass, as 6 % 3 == 0, and make two curves. The size test also stops a single
    // point, which would pass the modulo test, and keeps size() - 1 from wrapping on an empty
    // vector.
    if (points.size() < 4 || (points.size() - 1) % 3 != 0) return std::nullopt;
    return BezierSpline(std::move(points), loop);
}

const Vector3& BezierSpline::GetControlPoint(int index) const {
    return m_points[Mathf::Clamp(index, 0, ControlPointCount() - 1)];
}

bool BezierSpline::SetControlPoint(int index, const Vector3& point) {
    if (index < 0 || index >= ControlPointCount()) return false;
    m_points[index] = point;
    if (m_loop && index == 0) m_points.back() = point;
    if (m_loop && index == ControlPointCount() - 1) m_points.front() = point;
    return true;
}

void BezierSpline::SetLoop(bool loop) {
    m_loop = loop;
    if (m_loop) m_points.back() = m_points.front();
}

BezierSpline::Segment BezierSpline::SegmentAt(float t) const {
    const float clamped = Mathf::Clamp01(t);
    // The end needs its own case: scaling 1 would give an index one past the last curve. This
    // returns the last four points at exactly 1.
    if (clamped >= 1.0f) return {ControlPointCount() - 4, 1.0f};
    const float scaled = clamped * static_cast<float>(CurveCount());
    // With two curves, t = 0.75 scales to 1.5: curve 1, first point 3, local parameter 0.5.
    const int curve = Mathf::Clamp(static_cast<int>(scaled), 0, CurveCount() - 1);
    return {curve * 3, scaled - static_cast<float>(curve)};
}

Vector3 BezierSpline::GetPoint(float t) const {
    const Segment segment = SegmentAt(t);
    const Vector3* p = &m_points[segment.firstPoint];
    return Bezier::GetPoint(p[0], p[1], p[2], p[3], segment.t);
}

Vector3 BezierSpline::GetPoint(float t, const Matrix4x4& localToWorld) const {
    return MultiplyPoint(localToWorld, GetPoint(t));
}

Vector3 BezierSpline::GetVelocity(float t) const {
    const Segment segment = SegmentAt(t);
    const Vector3* p = &m_points[segment.firstPoint];
    // The local parameter runs CurveCount() times as fast as t, so by the chain rule the
    // derivative grows by that factor.
    return Bezier::GetFirstDerivative(p[0], p[1], p[2], p[3], segment.t) * static_cast<float>(CurveCount());
}

Vector3 BezierSpline::GetVelocity(float t, const Matrix4x4& localToWorld) const {
    return MultiplyVector(localToWorld, GetVelocity(t));
}

Vector3 BezierSpline::GetDirection(float t) const { return Normalize(GetVelocity(t)); }

Vector3 BezierSpline::GetDirection(float t, const Matrix4x4& localToWorld) const {
    return Normalize(GetVelocity(t, localToWorld));
}

float BezierSpline::GetClosestParam(const Vector3& point) const {
    // The sample count grows with the spline, so the spacing within a curve stays the same.
    return Bezier::ClosestParam([this](float t) { return GetPoint(t); }, kClosestSamplesPerCurve * CurveCount(),
                                point);
}

float BezierSpline::GetClosestParam(const Vector3& worldPoint, const Matrix4x4& localToWorld) const {
    return Bezier::ClosestParam([&](float t) { return GetPoint(t, localToWorld); },
                                kClosestSamplesPerCurve * CurveCount(), worldPoint);
}

}  // namespace engine

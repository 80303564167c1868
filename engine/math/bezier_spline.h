#pragma once

#include <optional>
#include <vector>

#include "engine/math/matrix.h"
#include "engine/math/vector.h"

namespace engine {

// Cubic Bézier segments joined end to end: control points p0 c c p1 c c p2 ..., 3n + 1 of
// them for n curves, in local space. The parameter runs over 0..1 across the whole spline
// (clamped), each curve taking an equal share. A looping spline keeps its last point on its
// first, so that parameter 1 meets parameter 0.
class BezierSpline {
public:
    // A single curve with every point at the origin.
    BezierSpline();
    // Needs 3n + 1 points (n >= 1); with loop the last point is moved onto the first.
    static std::optional<BezierSpline> Create(std::vector<Vector3> points, bool loop = false);

    int ControlPointCount() const { return static_cast<int>(m_points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    // index is clamped to the valid range.
    const Vector3& GetControlPoint(int index) const;
    // Returns false (and changes nothing) for an index out of range. On a loop, setting the
    // first or the last point moves both.
    bool SetControlPoint(int index, const Vector3& point);

    bool loop() const { return m_loop; }
    // Turning the loop on moves the last point onto the first.
    void SetLoop(bool loop);

    Vector3 GetPoint(float t) const;
    Vector3 GetPoint(float t, const Matrix4x4& localToWorld) const;
    // Derivative with respect to the spline's parameter.
    Vector3 GetVelocity(float t) const;
    Vector3 GetVelocity(float t, const Matrix4x4& localToWorld) const;
    // Unit tangent; zero where the spline has no direction.
    Vector3 GetDirection(float t) const;
    Vector3 GetDirection(float t, const Matrix4x4& localToWorld) const;

    // Parameter of the point closest to a local point: 0 before the start, 1 beyond the end.
    float GetClosestParam(const Vector3& point) const;
    // The same for a world point, measured in world space.
    float GetClosestParam(const Vector3& worldPoint, const Matrix4x4& localToWorld) const;

private:
    struct Segment {
        int firstPoint;
        float t;
    };

    BezierSpline(std::vector<Vector3> points, bool loop);
    Segment SegmentAt(float t) const;

    std::vector<Vector3> m_points;
    bool m_loop = false;
};

}  // namespace engine

#pragma once

#include <array>

#include "engine/math/matrix.h"
#include "engine/math/vector.h"

namespace engine {

// One cubic Bézier segment of four local points. Parameters are clamped to 0..1; the
// overloads taking a local-to-world matrix give world points and directions.
class BezierCurve {
public:
    BezierCurve() = default;
    BezierCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3);

    static constexpr int ControlPointCount() { return 4; }
    // index is clamped to 0..3.
    const Vector3& GetControlPoint(int index) const;
    // Returns false (and changes nothing) when index is not in 0..3.
    bool SetControlPoint(int index, const Vector3& point);

    Vector3 GetPoint(float t) const;
    Vector3 GetPoint(float t, const Matrix4x4& localToWorld) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetVelocity(float t, const Matrix4x4& localToWorld) const;
    // Unit tangent; zero where the curve has no direction.
    Vector3 GetDirection(float t) const;
    Vector3 GetDirection(float t, const Matrix4x4& localToWorld) const;

    // Parameter of the point closest to a local point: 0 before the start, 1 beyond the end.
    float GetClosestParam(const Vector3& point) const;
    // The same for a world point, measured in world space.
    float GetClosestParam(const Vector3& worldPoint, const Matrix4x4& localToWorld) const;

private:
    std::array<Vector3, 4> m_points{};
};

}  // namespace engine

#pragma once

#include "engine/components/bezier_spline_codec.h"
#include "engine/core/component.h"
#include "engine/core/transform_snapshot.h"
#include "engine/core/type_registry.h"
#include "engine/math/bezier_spline.h"
#include "engine/math/matrix.h"
#include "engine/math/vector.h"

namespace engine {

// A cubic Bézier spline placed by its object's transform: control points in local space,
// every query in world space with the parameter clamped to 0..1. Templates write it as
// {"type": "BezierSpline", "fields": {"spline": {"points": [...], "loop": false}}}.
class BezierSplineComponent : public Component {
    ENGINE_COMPONENT_NAMED(BezierSplineComponent, "BezierSpline")
public:
    const BezierSpline& spline() const { return m_spline; }
    void SetSpline(BezierSpline spline) { m_spline = std::move(spline); }

    Vector3 GetPoint(float t) const;
    // Unit tangent; zero where the spline has no direction.
    Vector3 GetDirection(float t) const;
    // Both at once, for callers that need the two.
    void GetPointAndDirection(float t, Vector3& point, Vector3& direction) const;
    // Parameter of the spline point closest to a world point.
    float GetClosestParam(const Vector3& worldPoint) const;
    Vector3 GetClosestPoint(const Vector3& worldPoint) const;

    static void Describe(TypeBuilder<BezierSplineComponent>& type);

private:
    // The placement is kept until the transform or an ancestor changes: paths ask often.
    const Matrix4x4& LocalToWorld() const;

    BezierSpline m_spline;
    mutable TransformSnapshot m_placedBy;
    mutable Matrix4x4 m_localToWorld{1.0f};
};

}  // namespace engine

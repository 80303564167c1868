/*
 * Answers world-space queries on a spline stored in local space. Each query hands the spline the
 * matrix from LocalToWorld, which is recomputed only when the transform no longer matches the
 * snapshot taken with it.
 */
#include "engine/components/bezier_spline_component.h"

#include "engine/core/transform.h"

namespace engine {

const Matrix4x4& BezierSplineComponent::LocalToWorld() const {
    if (!m_placedBy.Matches(transform())) {
        m_localToWorld = transform().localToWorldMatrix();
        // The snapshot must be renewed with the matrix, or the next Matches would compare against
        // an outdated pose.
        m_placedBy.Capture(transform());
    }
    return m_localToWorld;
}

Vector3 BezierSplineComponent::GetPoint(float t) const { return m_spline.GetPoint(t, LocalToWorld()); }

Vector3 BezierSplineComponent::GetDirection(float t) const { return m_spline.GetDirection(t, LocalToWorld()); }

void BezierSplineComponent::GetPointAndDirection(float t, Vector3& point, Vector3& direction) const {
    const Matrix4x4& localToWorld = LocalToWorld();
    point = m_spline.GetPoint(t, localToWorld);
    direction = m_spline.GetDirection(t, localToWorld);
}

float BezierSplineComponent::GetClosestParam(const Vector3& worldPoint) const {
    return m_spline.GetClosestParam(worldPoint, LocalToWorld());
}

Vector3 BezierSplineComponent::GetClosestPoint(const Vector3& worldPoint) const {
    // Works through the parameter: first the closest t, then the point at that t.
    return m_spline.GetPoint(GetClosestParam(worldPoint), LocalToWorld());
}

void BezierSplineComponent::Describe(TypeBuilder<BezierSplineComponent>& type) {
    type.Field("spline", &BezierSplineComponent::m_spline);
}

}  // namespace engine

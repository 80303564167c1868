/*
 * Builds the collider's shape afresh on each call from its current centre and radius, and
 * describes its serialisable field.
 */
#include "engine/physics/sphere_collider.h"

namespace engine {

ColliderShape SphereCollider::shape() const {
    return {.kind = ColliderShapeKind::Sphere, .center = center(), .radius = m_radius};
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Base<Collider>().Field("radius", &SphereCollider::m_radius);
}

}  // namespace engine

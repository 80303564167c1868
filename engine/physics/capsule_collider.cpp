/*
 * Packs the capsule's authored values and inherited centre into a ColliderShape and registers them
 * by name; height is not checked against radius here.
 */
#include "engine/physics/capsule_collider.h"

namespace engine {

ColliderShape CapsuleCollider::shape() const {
    return {.kind = ColliderShapeKind::Capsule,
            .center = center(),
            .radius = m_radius,
            .height = m_height,
            .direction = m_direction};
}

void CapsuleCollider::Describe(TypeBuilder<CapsuleCollider>& type) {
    type.Base<Collider>()
        .Field("radius", &CapsuleCollider::m_radius)
        .Field("height", &CapsuleCollider::m_height)
        .Field("direction", &CapsuleCollider::m_direction);
}

}  // namespace engine

/*
 * Packs the box's size and inherited centre into a ColliderShape and registers the size field by
 * name.
 */
#include "engine/physics/box_collider.h"

namespace engine {

ColliderShape BoxCollider::shape() const {
    return {.kind = ColliderShapeKind::Box, .center = center(), .size = m_size};
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::m_size); }

}  // namespace engine

/*
 * Keeps a collider registered with its world's physics while it is enabled, and finds its rigid
 * body and world bounds. MarkChanged passes edits on through the proxy, and does nothing while
 * there is none.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::~Collider() {
    // Unlike OnEnable, teardown accepts that the world may have no physics, and then has nothing
    // to undo.
    if (Physics* physics = gameObject().world().existingPhysics()) {
        physics->Remove(*this);
        physics->Forget(*this);
    }
}

Rigidbody* Collider::attachedRigidbody() const {
    // A proxy's body settles the answer, even when it is null; the walk up the parents serves only
    // colliders without a proxy.
    if (m_proxy) return m_proxy->body ? m_proxy->body->rigidbody : nullptr;
    for (const Transform* at = &transform(); at; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            auto* rigidbody = dynamic_cast<Rigidbody*>(component.get());
            if (rigidbody && rigidbody->isActiveAndEnabled()) return rigidbody;
        }
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    ColliderShape authored = shape();
    // Works on a copy, so the authored fields keep their values.
    physics_detail::Sanitize(authored);
    const Transform& at = transform();
    return physics_detail::Place(authored, at.lossyScale(), at.TransformPoint(authored.center), at.rotation()).bounds();
}

void Collider::MarkChanged() {
    if (m_proxy) m_proxy->world->MarkDirty(*m_proxy);
}

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field("isTrigger", &Collider::m_isTrigger).Field("center", &Collider::m_center);
}

void Collider::OnEnable() { gameObject().world().physics().Add(*this); }

void Collider::OnDisable() {
    if (Physics* physics = gameObject().world().existingPhysics()) physics->Remove(*this);
}

}  // namespace engine

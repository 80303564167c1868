#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider_shape.h"

namespace engine {

class Rigidbody;
namespace physics_detail {
struct ColliderProxy;
class PhysicsWorld;
}  // namespace physics_detail

// Base of the box, sphere and capsule colliders. An enabled collider on an active object is
// part of its world's physics: static on its own, or moved with the nearest enabled rigid body
// on its object or an ancestor. A trigger reports overlaps instead of blocking; the flag may be
// switched at any time and takes effect from the next query or physics step.
class Collider : public Component {
    ENGINE_COMPONENT(Collider)
public:
    ~Collider() override;

    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger) {
        m_isTrigger = trigger;
        MarkChanged();
    }
    const Vector3& center() const { return m_center; }
    void SetCenter(const Vector3& center) {
        m_center = center;
        MarkChanged();
    }

    // The nearest enabled rigid body on this object or an ancestor, if any.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider (its authored shape under the object's transform).
    Bounds bounds() const;
    // The authored shape; sizes are sanitised when the physics world builds it.
    virtual ColliderShape shape() const = 0;

    static void Describe(TypeBuilder<Collider>& type);

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformMoved() override { MarkChanged(); }

protected:
    // The next query or physics step brings this collider up to date. Fields written by name
    // bypass it and are taken up by the next physics step, which syncs every collider.
    void MarkChanged();

private:
    friend class physics_detail::PhysicsWorld;

    bool m_isTrigger = false;
    Vector3 m_center{0.0f};
    physics_detail::ColliderProxy* m_proxy = nullptr;
};

}  // namespace engine

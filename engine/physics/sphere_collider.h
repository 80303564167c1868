/*
 * A collider component that holds a radius and supplies a sphere shape.
 */
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class SphereCollider : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    float radius() const { return m_radius; }
    // The value is stored as given, and MarkChanged runs even when it is equal.
    void SetRadius(float radius) {
        m_radius = radius;
        MarkChanged();
    }

    ColliderShape shape() const override;
    static void Describe(TypeBuilder<SphereCollider>& type);

private:
    float m_radius = 0.5f;
};

}  // namespace engine

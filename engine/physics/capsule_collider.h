#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A capsule along one local axis (direction 0 x, 1 y, 2 z); height counts both caps, and a
// height below twice the radius makes a sphere.
class CapsuleCollider : public Collider {
    ENGINE_COMPONENT(CapsuleCollider)
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius) {
        m_radius = radius;
        MarkChanged();
    }
    float height() const { return m_height; }
    void SetHeight(float height) {
        m_height = height;
        MarkChanged();
    }
    int direction() const { return m_direction; }
    void SetDirection(int direction) {
        m_direction = direction;
        MarkChanged();
    }

    ColliderShape shape() const override;
    static void Describe(TypeBuilder<CapsuleCollider>& type);

private:
    float m_radius = 0.5f;
    float m_height = 2.0f;
    int m_direction = 1;
};

}  // namespace engine

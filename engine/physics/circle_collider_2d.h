#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

// A circle of `radius` (times the larger of the object's x and y scale).
class CircleCollider2D : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)
public:
    float radius() const { return m_radius; }
    void SetRadius(float radius) { m_radius = radius; }
    // The radius in world units.
    float worldRadius() const;

    Bounds bounds() const override;
    bool OverlapPoint(const Vector2& point) const override;
    std::optional<RayEntry2D> Raycast(const Vector2& origin, const Vector2& direction, float maxDistance) const override;

    static void Describe(TypeBuilder<CircleCollider2D>& type);

private:
    float m_radius = 0.5f;
};

}  // namespace engine

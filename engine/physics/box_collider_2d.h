#pragma once

#include "engine/physics/collider_2d.h"

namespace engine {

// An axis-aligned box of `size` (times the object's x and y scale); on a UI element it is
// usually the element's rectangle.
class BoxCollider2D : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    const Vector2& size() const { return m_size; }
    void SetSize(const Vector2& size) { m_size = size; }

    Bounds bounds() const override;
    bool OverlapPoint(const Vector2& point) const override;
    std::optional<RayEntry2D> Raycast(const Vector2& origin, const Vector2& direction, float maxDistance) const override;

    static void Describe(TypeBuilder<BoxCollider2D>& type);

private:
    Vector2 m_size{1.0f};
};

}  // namespace engine

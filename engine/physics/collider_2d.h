#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/type_registry.h"
#include "engine/math/bounds.h"
#include "engine/math/vector.h"

namespace engine {

// Where a 2D ray enters a shape.
struct RayEntry2D {
    float distance = 0.0f;
    Vector2 normal{0.0f};
};

// Base of the 2D circle and box colliders, which live in the xy plane of the world: the shape's
// centre is the object's transform applied to `offset` (z dropped), its size grows with the
// object's scale in x and y, and rotation is ignored (boxes stay axis-aligned). An enabled
// collider on an active object is found by the Physics2D queries of its world, filed under its
// object's layer.
class Collider2D : public Component {
    ENGINE_COMPONENT(Collider2D)
public:
    ~Collider2D() override;

    const Vector2& offset() const { return m_offset; }
    void SetOffset(const Vector2& offset) { m_offset = offset; }
    int layer() const;

    // The world-space centre of the shape.
    Vector2 worldCenter() const;
    // World-space box around the shape (z extent 0).
    virtual Bounds bounds() const = 0;
    // The point is inside the shape or on its edge.
    virtual bool OverlapPoint(const Vector2& point) const = 0;
    // Where a ray with a unit direction enters the shape: its distance and the surface normal
    // there (distance 0 and the reversed direction when it starts inside); absent when it
    // misses within maxDistance.
    virtual std::optional<RayEntry2D> Raycast(const Vector2& origin, const Vector2& direction, float maxDistance) const = 0;

    static void Describe(TypeBuilder<Collider2D>& type);

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The object's scale in x and y, as magnitudes.
    Vector2 worldScale() const;

private:
    Vector2 m_offset{0.0f};
};

}  // namespace engine

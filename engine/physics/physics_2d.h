#pragma once

#include <vector>

#include "engine/core/service_registry.h"
#include "engine/math/mathf.h"
#include "engine/math/vector.h"
#include "engine/physics/layers.h"

namespace engine {

class Collider2D;
class World;

// One hit of a 2D ray: the collider, where the ray entered it (its origin when it starts
// inside), the collider's surface normal there (pointing out of it; the reversed ray direction
// when it starts inside) and how far it travelled.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point{0.0f};
    Vector2 normal{0.0f};
    float distance = 0.0f;
};

// The 2D queries of a world over its enabled 2D colliders. Layer masks select by the collider's
// object layer; equal answers come in the order the colliders were enabled. Main thread only.
class Physics2D {
public:
    Physics2D() = default;
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;

    // The 2D physics of World::Current().
    static Physics2D& Current();

    // The collider that holds the point nearest the viewer (the lowest world z of its object;
    // among equals the first enabled), or null.
    Collider2D* OverlapPoint(const Vector2& point, int layerMask = Layers::kAllLayers) const;
    // Every collider the ray meets within maxDistance, nearest first; replaces the contents of
    // hits and returns their number. A zero direction meets only colliders holding the origin.
    int RaycastAll(const Vector2& origin, const Vector2& direction, std::vector<RaycastHit2D>& hits,
                   float maxDistance = Mathf::Infinity, int layerMask = Layers::kAllLayers) const;

private:
    friend class Collider2D;
    static void Add(Collider2D& collider);
    static void Remove(const Collider2D& collider);

    std::vector<Collider2D*> m_colliders;
};

}  // namespace engine

template <>
struct engine::ServiceDefault<engine::Physics2D> {
    using type = engine::Physics2D;
};

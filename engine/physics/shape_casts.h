#pragma once

#include <optional>

#include "engine/math/vector.h"
#include "engine/physics/world_shape.h"

// Exact ray and sphere casts against the three collider shapes, and point distances. A cast
// that starts inside a shape (for a sphere: overlapping it) never hits that shape.
namespace engine::physics_detail {

struct ShapeHit {
    float distance = 0.0f;  // along the cast, from its origin
    Vector3 point{0.0f};    // on the shape's surface
    Vector3 normal{0.0f};   // the shape's outward normal there
};

// `direction` is a unit vector; maxDistance may be infinite.
std::optional<ShapeHit> CastRay(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                                float maxDistance);
std::optional<ShapeHit> CastSphere(const WorldShape& shape, const Vector3& origin, float radius,
                                   const Vector3& direction, float maxDistance);

// Distance from the point to the shape's surface; negative inside.
float SignedDistance(const WorldShape& shape, const Vector3& point);

}  // namespace engine::physics_detail

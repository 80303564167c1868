#pragma once

#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/physics/collider_shape.h"

namespace engine::physics_detail {

// Bullet and the casts stay well-conditioned inside this range of sizes (world units).
inline constexpr float kMinExtent = 1e-4f;
inline constexpr float kMaxExtent = 1e6f;

// A collider's shape placed in the world, sizes in world units.
struct WorldShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    Vector3 center{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 halfExtents{0.5f};  // box
    float radius = 0.5f;        // sphere and capsule
    float halfSegment = 0.0f;   // capsule: half the length of its core segment
    int axis = 1;               // capsule

    Vector3 AxisDirection() const;
    // The ends of a capsule's core segment (both the centre for other shapes).
    Vector3 SegmentStart() const { return center - AxisDirection() * halfSegment; }
    Vector3 SegmentEnd() const { return center + AxisDirection() * halfSegment; }
    Bounds bounds() const;

    bool operator==(const WorldShape&) const = default;
};

// Brings non-finite, negative, zero or huge sizes and a bad capsule axis into range.
// Returns false when something had to change.
bool Sanitize(ColliderShape& shape);

// A sanitised shape under an object's lossy scale, with its centre and rotation in the world.
WorldShape Place(const ColliderShape& shape, const Vector3& lossyScale, const Vector3& worldCenter,
                 const Quaternion& worldRotation);

bool IsFinite(const Vector3& v);
bool IsFinite(const Quaternion& q);

}  // namespace engine::physics_detail

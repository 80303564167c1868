#pragma once

#include "engine/math/vector.h"

namespace engine {

enum class ColliderShapeKind { Box, Sphere, Capsule };

// A collider's shape as authored, in its object's local space before the object's scale.
struct ColliderShape {
    ColliderShapeKind kind = ColliderShapeKind::Box;
    Vector3 center{0.0f};
    Vector3 size{1.0f};   // box
    float radius = 0.5f;  // sphere and capsule
    float height = 2.0f;  // capsule, caps included
    int direction = 1;    // capsule axis: 0 x, 1 y, 2 z

    bool operator==(const ColliderShape&) const = default;
};

// Equal to the bit, so that NaN sizes compare equal to themselves.
bool SameBits(const ColliderShape& a, const ColliderShape& b);

}  // namespace engine

/*
 * Compares shapes as raw bytes, so 0.0 and -0.0 differ here although operator== calls them equal.
 */
#include "engine/physics/collider_shape.h"

#include <cstring>

namespace engine {

bool SameBits(const ColliderShape& a, const ColliderShape& b) {
    static_assert(sizeof(ColliderShape) == 10 * sizeof(float), "ColliderShape must hold no padding");
    return std::memcmp(&a, &b, sizeof(ColliderShape)) == 0;
}

}  // namespace engine

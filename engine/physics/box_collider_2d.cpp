/*
 * Answers point and ray queries against an axis-aligned box in the xy plane. Both queries work
 * from bounds(), which is computed afresh from the size, scale and centre on each call, so a
 * change to any of them needs no notification.
 */
#include "engine/physics/box_collider_2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>

namespace engine {

Bounds BoxCollider2D::bounds() const {
    // The absolute size keeps min below max when a negative size was set.
    const Vector2 half = glm::abs(m_size) * worldScale() * 0.5f;
    return {Vector3(worldCenter(), 0.0f), Vector3(half, 0.0f)};
}

bool BoxCollider2D::OverlapPoint(const Vector2& point) const {
    const Bounds box = bounds();
    return point.x >= box.min().x && point.x <= box.max().x && point.y >= box.min().y && point.y <= box.max().y;
}

std::optional<RayEntry2D> BoxCollider2D::Raycast(const Vector2& origin, const Vector2& direction,
                                                 const float maxDistance) const {
    if (OverlapPoint(origin)) return RayEntry2D{0.0f, -direction};
    const Bounds box = bounds();
    // Slabs: the ray is inside the box between the latest entry and the earliest exit; the
    // face of the latest entry is the one it meets.
    float enter = 0.0f;
    // A box behind the origin has negative distances on some axis, which pull exit below enter's
    // starting 0 and so miss.
    float exit = maxDistance;
    Vector2 normal{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float low = box.min()[axis];
        const float high = box.max()[axis];
        if (std::abs(direction[axis]) < std::numeric_limits<float>::epsilon()) {
            // A ray parallel to this pair of faces never crosses them, so it must already lie
            // between them; skipping the axis also avoids dividing by nearly zero.
            if (origin[axis] < low || origin[axis] > high) return std::nullopt;
            continue;
        }
        const float near = (low - origin[axis]) / direction[axis];
        const float far = (high - origin[axis]) / direction[axis];
        // With x faces at 1 and 3, a ray from x = 0 along +x enters at 1 with normal (-1, 0). On a
        // tie the y face wins.
        if (std::min(near, far) >= enter) {
            enter = std::min(near, far);
            normal = Vector2(0.0f);
            normal[axis] = direction[axis] > 0.0f ? -1.0f : 1.0f;
        }
        exit = std::min(exit, std::max(near, far));
    }
    if (enter > exit) return std::nullopt;
    return RayEntry2D{enter, normal};
}

void BoxCollider2D::Describe(TypeBuilder<BoxCollider2D>& type) {
    type.Base<Collider2D>().Field("size", &BoxCollider2D::m_size);
}

}  // namespace engine

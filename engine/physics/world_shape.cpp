/*
 * Brings collider sizes into a usable range, places shapes in the world and computes their
 * axis-aligned bounds. Sanitize repairs a shape in place; Place then applies the scale and clamps
 * again, since scaling can push a valid size out of range. Place indexes the scale by the capsule
 * axis, so that axis must already be 0 to 2, which Sanitize ensures.
 */
#include "engine/physics/world_shape.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine::physics_detail {

namespace {

float ClampExtent(float value) {
    // Infinity becomes 0 just as NaN does, so it ends at the minimum, not the maximum; -2 becomes
    // 2.
    const float magnitude = std::isfinite(value) ? std::fabs(value) : 0.0f;
    return std::clamp(magnitude, kMinExtent, kMaxExtent);
}

bool ClampInPlace(float& value) {
    const float clamped = ClampExtent(value);
    // NaN compares unequal to everything, so it is reported as changed.
    const bool unchanged = clamped == value;
    value = clamped;
    return unchanged;
}

Vector3 UnitAxis(int axis) {
    Vector3 unit(0.0f);
    unit[axis] = 1.0f;
    return unit;
}

}  // namespace

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

bool IsFinite(const Quaternion& q) {
    return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

Vector3 WorldShape::AxisDirection() const { return rotation * UnitAxis(axis); }

Bounds WorldShape::bounds() const {
    switch (kind) {
        case ColliderShapeKind::Box: {
            const glm::mat3 turn = glm::mat3_cast(rotation);
            Vector3 extents(0.0f);
            // Each column is a box axis in the world, and its absolute parts add up: a unit
            // half-size box turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 along x.
            for (int column = 0; column < 3; ++column) extents += glm::abs(turn[column]) * halfExtents[column];
            return {center, extents};
        }
        case ColliderShapeKind::Sphere:
            return {center, Vector3(radius)};
        case ColliderShapeKind::Capsule:
            return {center, glm::abs(AxisDirection()) * halfSegment + Vector3(radius)};
    }
    return {center, Vector3(0.0f)};
}

bool Sanitize(ColliderShape& shape) {
    bool valid = true;
    if (!IsFinite(shape.center)) {
        shape.center = Vector3(0.0f);
        valid = false;
    }
    // The clamp stands before && so that an earlier failure cannot short-circuit it.
    for (int i = 0; i < 3; ++i) valid = ClampInPlace(shape.size[i]) && valid;
    valid = ClampInPlace(shape.radius) && valid;
    valid = ClampInPlace(shape.height) && valid;
    if (shape.direction < 0 || shape.direction > 2) {
        shape.direction = 1;
        valid = false;
    }
    return valid;
}

WorldShape Place(const ColliderShape& shape, const Vector3& lossyScale, const Vector3& worldCenter,
                 const Quaternion& worldRotation) {
    const Vector3 scale = glm::abs(lossyScale);
    WorldShape placed;
    placed.kind = shape.kind;
    placed.center = worldCenter;
    placed.rotation = worldRotation;
    placed.axis = shape.direction;
    switch (shape.kind) {
        case ColliderShapeKind::Box:
            for (int i = 0; i < 3; ++i) placed.halfExtents[i] = ClampExtent(0.5f * shape.size[i] * scale[i]);
            break;
        case ColliderShapeKind::Sphere:
            // The largest scale is used because the shape must remain a sphere.
            placed.radius = ClampExtent(shape.radius * std::max({scale.x, scale.y, scale.z}));
            break;
        case ColliderShapeKind::Capsule: {
            const int a = shape.direction;
            // The two axes across the capsule: direction 1 reads scales 2 and 0.
            const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
            placed.radius = ClampExtent(shape.radius * across);
            const float height = shape.height * scale[a];
            // The height includes both caps: height 2 with radius 0.5 leaves 0.5. A height below
            // the diameter gives 0, a plain sphere.
            placed.halfSegment = std::clamp(0.5f * height - placed.radius, 0.0f, kMaxExtent);
            break;
        }
    }
    return placed;
}

}  // namespace engine::physics_detail

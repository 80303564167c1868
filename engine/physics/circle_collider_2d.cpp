/*
 * Answers point and ray queries against a circle in the xy plane, using squared distances where it
 * can. The world radius and centre are derived from the transform on each call, so nothing is
 * cached.
 */
#include "engine/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

float CircleCollider2D::worldRadius() const {
    const Vector2 scale = worldScale();
    // A circle stays a circle under uneven scale: radius 0.5 at scale (2, 3) gives 1.5.
    return std::abs(m_radius) * std::max(scale.x, scale.y);
}

Bounds CircleCollider2D::bounds() const {
    const float radius = worldRadius();
    return {Vector3(worldCenter(), 0.0f), Vector3(radius, radius, 0.0f)};
}

bool CircleCollider2D::OverlapPoint(const Vector2& point) const {
    const Vector2 away = point - worldCenter();
    const float radius = worldRadius();
    return glm::dot(away, away) <= radius * radius;
}

std::optional<RayEntry2D> CircleCollider2D::Raycast(const Vector2& origin, const Vector2& direction,
                                                    const float maxDistance) const {
    const Vector2 toOrigin = origin - worldCenter();
    const float radius = worldRadius();
    const float outside = glm::dot(toOrigin, toOrigin) - radius * radius;
    if (outside <= 0.0f) return RayEntry2D{0.0f, -direction};
    // |toOrigin + t direction| = radius with a unit direction: t^2 + 2 b t + outside = 0.
    const float b = glm::dot(toOrigin, direction);
    const float discriminant = b * b - outside;
    // The origin is outside here, so a positive b means the ray is heading away; a negative
    // discriminant means its line passes the circle by.
    if (b > 0.0f || discriminant < 0.0f) return std::nullopt;
    // The smaller root is the entry. For radius 1 centred 5 ahead, b is -5 and outside is 24,
    // giving 5 - 1 = 4.
    const float distance = -b - std::sqrt(discriminant);
    if (distance > maxDistance) return std::nullopt;
    // A circle of radius 0 is met only at its centre, head on.
    const Vector2 out = toOrigin + direction * distance;
    return RayEntry2D{distance, radius > 0.0f ? out / radius : -direction};
}

void CircleCollider2D::Describe(TypeBuilder<CircleCollider2D>& type) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::m_radius);
}

}  // namespace engine

/*
 * Sweeps a ray or a moving sphere against one placed box, sphere or capsule and finds the first
 * contact. A sphere sweep becomes a ray cast: the shape is grown by the sphere's radius and the
 * sphere's centre is traced, so both public casts share one path and a ray is simply radius 0.
 * That path rejects starts that are too close, runs the box or the segment test, and applies
 * maxDistance last. The helpers need a unit direction, because they return the ray parameter as a
 * distance.
 */
#include "engine/physics/shape_casts.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine::physics_detail {

namespace {

// EnterCapsule compares this with a squared length, EnterBox with a plain direction component, so
// a change moves the two thresholds by different amounts.
constexpr float kParallel = 1e-12f;

Vector3 ClosestOnSegment(const Vector3& point, const Vector3& a, const Vector3& b) {
    const Vector3 ab = b - a;
    const float length2 = Dot(ab, ab);
    // A zero-length segment would otherwise divide zero by zero below.
    if (length2 <= 0.0f) return a;
    return a + ab * std::clamp(Dot(point - a, ab) / length2, 0.0f, 1.0f);
}

// Entering parameter of a ray (unit direction) into a sphere; origins inside give 0. Written
// with the perpendicular offset so that far origins keep their precision.
std::optional<float> EnterSphere(const Vector3& origin, const Vector3& direction, const Vector3& center, float radius) {
    const Vector3 m = origin - center;
    const float b = Dot(m, direction);
    const float c = Dot(m, m) - radius * radius;
    // Outside and moving away. Without this test the negative root of a sphere behind the origin
    // would be clamped to 0 and reported as a hit.
    if (c > 0.0f && b > 0.0f) return std::nullopt;
    // What is left of m is the offset from the centre to the ray's closest point. From (0, 0, -5)
    // along +z to a unit sphere at the origin, b is -5, the offset is 0 and the entry is 5 - 1 =
    // 4.
    const Vector3 perpendicular = m - direction * b;
    const float discriminant = radius * radius - Dot(perpendicular, perpendicular);
    if (discriminant < 0.0f) return std::nullopt;
    return std::max(-b - std::sqrt(discriminant), 0.0f);
}

// A capsule is its side cylinder and two end spheres; the ray enters the union where it
// first enters one of them.
std::optional<float> EnterCapsule(const Vector3& origin, const Vector3& direction, const Vector3& a, const Vector3& b,
                                  float radius) {
    std::optional<float> best = EnterSphere(origin, direction, a, radius);
    if (const std::optional<float> other = EnterSphere(origin, direction, b, radius); other && (!best || *other < *best)) {
        best = other;
    }
    const Vector3 axis = b - a;
    const float length = Magnitude(axis);
    // Both end spheres coincide here, and the axis could not be normalised.
    if (length <= 0.0f) return best;
    const Vector3 unit = axis / length;
    const Vector3 m = origin - a;
    // Dropping the parts along the axis reduces the side cylinder to a circle in the plane across
    // it.
    const Vector3 mPerp = m - unit * Dot(m, unit);
    const Vector3 dPerp = direction - unit * Dot(direction, unit);
    const float dd = Dot(dPerp, dPerp);
    // A ray parallel to the axis can enter only through an end sphere.
    if (dd <= kParallel) return best;
    const float closest = -Dot(mPerp, dPerp) / dd;
    const Vector3 w = mPerp + dPerp * closest;
    const float discriminant = radius * radius - Dot(w, w);
    if (discriminant < 0.0f) return best;
    // dPerp is shorter than a unit vector, so the half chord is divided by its length. At 30
    // degrees to the axis dd is 0.25, and a central hit on radius 1 gives sqrt(1 / 0.25) = 2 along
    // the ray.
    const float t = closest - std::sqrt(discriminant / dd);
    if (t < 0.0f) return best;
    const float along = Dot(m + direction * t, unit);
    // The cylinder was treated as endless; an entry beyond either end counts only through the end
    // spheres.
    if (along < 0.0f || along > length) return best;
    if (!best || t < *best) best = t;
    return best;
}

// The axis and sign name the face that was entered, and so its outward normal.
struct SlabEntry {
    float t;
    int axis;
    float sign;
};

// Entry of a local ray into the box of half size `extents`; none when it misses, or when the
// origin is already inside (entry behind the origin).
std::optional<SlabEntry> EnterBox(const Vector3& origin, const Vector3& direction, const Vector3& extents) {
    float enter = -Mathf::Infinity;
    float exit = Mathf::Infinity;
    SlabEntry entry{0.0f, 0, 1.0f};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of planes either stays between them or misses; dividing by
        // the component would blow up.
        if (std::fabs(direction[i]) < kParallel) {
            if (origin[i] < -extents[i] || origin[i] > extents[i]) return std::nullopt;
            continue;
        }
        const float inverse = 1.0f / direction[i];
        float near = (-extents[i] - origin[i]) * inverse;
        float far = (extents[i] - origin[i]) * inverse;
        // Moving towards positive, the ray meets the negative face first; the swap below covers
        // the other direction.
        float sign = -1.0f;
        if (near > far) {
            std::swap(near, far);
            sign = 1.0f;
        }
        // The last plane entered is the face that is hit. From x = -5 along +x with extent 1, near
        // is 4, far is 6 and the sign is -1.
        if (near > enter) {
            enter = near;
            entry.axis = i;
            entry.sign = sign;
        }
        exit = std::min(exit, far);
        if (enter > exit) return std::nullopt;
    }
    if (enter < 0.0f) return std::nullopt;
    entry.t = enter;
    return entry;
}

ShapeHit MakeHit(float t, const Vector3& point, const Vector3& normal) { return {t, point, normal}; }

// A sphere of `radius` (0 for a ray) swept against a box, in the box's frame: the ray against
// the box grown by the radius, whose edges and corners are rounded.
std::optional<ShapeHit> CastBoxLocal(const Vector3& origin, const Vector3& direction, float radius, const Vector3& h) {
    const Vector3 grown = h + Vector3(radius);
    std::optional<SlabEntry> entry = EnterBox(origin, direction, grown);
    float t = entry ? entry->t : 0.0f;
    if (!entry) {
        // An origin inside the grown box but outside the rounded one sits off an edge or corner.
        const Vector3 q = glm::abs(origin) - grown;
        // A ray has no rounding, and an origin outside the grown box truly missed it. With h = 1,
        // radius 0.5 and origin (1.4, 1.4, 0), q stays negative although the box edge is 0.57
        // away, so the edge test below still runs from t = 0.
        if (radius <= 0.0f || std::max({q.x, q.y, q.z}) > 0.0f) return std::nullopt;
    }
    Vector3 center = origin + direction * t;
    // Counts the axes on which the sphere's centre lies beyond the original box: one means a face,
    // two an edge, three a corner.
    int outside = 0;
    for (int i = 0; i < 3; ++i) outside += std::fabs(center[i]) > h[i] ? 1 : 0;
    if (radius > 0.0f && outside >= 2) {
        const Vector3 corner(center.x > 0.0f ? h.x : -h.x, center.y > 0.0f ? h.y : -h.y, center.z > 0.0f ? h.z : -h.z);
        std::optional<float> best;
        for (int axis = 0; axis < 3; ++axis) {
            // An edge region only rounds along its own edge; a corner region along all three.
            if (outside == 2 && std::fabs(center[axis]) > h[axis]) continue;
            Vector3 other = corner;
            // Flipping one coordinate gives the other end of the box edge that runs along this
            // axis.
            other[axis] = -corner[axis];
            if (const std::optional<float> hit = EnterCapsule(origin, direction, corner, other, radius);
                hit && (!best || *hit < *best)) {
                best = hit;
            }
        }
        if (!best) return std::nullopt;
        t = *best;
        center = origin + direction * t;
        const Vector3 onBox = glm::clamp(center, -h, h);
        return MakeHit(t, onBox, Normalize(center - onBox));
    }
    if (!entry) return std::nullopt;
    Vector3 normal(0.0f);
    normal[entry->axis] = entry->sign;
    // The contact lies one radius behind the sphere's centre; the clamp removes rounding error
    // that would leave it off the box.
    return MakeHit(t, glm::clamp(center - normal * radius, -h, h), normal);
}

std::optional<ShapeHit> Cast(const WorldShape& shape, const Vector3& origin, float radius, const Vector3& direction,
                             float maxDistance) {
    // A start at exactly the radius is let through, so a ray may begin on the surface.
    if (SignedDistance(shape, origin) < radius) return std::nullopt;
    std::optional<ShapeHit> hit;
    switch (shape.kind) {
        case ColliderShapeKind::Box: {
            const Quaternion inverse = glm::inverse(shape.rotation);
            // Rotation keeps lengths, so the distance found in the box's frame holds in the world
            // and only the point and normal are turned back.
            hit = CastBoxLocal(inverse * (origin - shape.center), inverse * direction, radius, shape.halfExtents);
            if (hit) {
                hit->point = shape.center + shape.rotation * hit->point;
                hit->normal = shape.rotation * hit->normal;
            }
            break;
        }
        case ColliderShapeKind::Sphere:
        case ColliderShapeKind::Capsule: {
            const Vector3 a = shape.SegmentStart();
            const Vector3 b = shape.SegmentEnd();
            // A sphere has a zero-length core segment, which makes it the shortest capsule.
            const std::optional<float> t = EnterCapsule(origin, direction, a, b, shape.radius + radius);
            if (!t) break;
            const Vector3 center = origin + direction * *t;
            const Vector3 core = ClosestOnSegment(center, a, b);
            const Vector3 normal = Normalize(center - core);
            // The grown radius only served to find t; the contact lies at the shape's own radius
            // from its core.
            hit = MakeHit(*t, core + normal * shape.radius, normal);
            break;
        }
    }
    if (hit && hit->distance > maxDistance) return std::nullopt;
    return hit;
}

}  // namespace

std::optional<ShapeHit> CastRay(const WorldShape& shape, const Vector3& origin, const Vector3& direction,
                                float maxDistance) {
    return Cast(shape, origin, 0.0f, direction, maxDistance);
}

std::optional<ShapeHit> CastSphere(const WorldShape& shape, const Vector3& origin, float radius,
                                   const Vector3& direction, float maxDistance) {
    return Cast(shape, origin, radius, direction, maxDistance);
}

float SignedDistance(const WorldShape& shape, const Vector3& point) {
    if (shape.kind == ColliderShapeKind::Box) {
        const Vector3 local = glm::inverse(shape.rotation) * (point - shape.center);
        const Vector3 q = glm::abs(local) - shape.halfExtents;
        // Outside, the first term is the distance to the nearest box point; inside it is zero and
        // the second is the depth below the nearest face. For half extents of 1, (2, 0, 0) gives 1
        // and (0.5, 0, 0) gives -0.5.
        return Magnitude(glm::max(q, Vector3(0.0f))) + std::min(std::max({q.x, q.y, q.z}), 0.0f);
    }
    return Distance(point, ClosestOnSegment(point, shape.SegmentStart(), shape.SegmentEnd())) - shape.radius;
}

}  // namespace engine::physics_detail

/*
 * Answers point and ray queries by testing each registered collider in turn, after filtering by
 * layer mask. Colliders are added to and removed from the list of their own object's world, not
 * the current one. The list holds plain pointers in the order of adding, and that order decides
 * ties in both queries.
 */
#include "engine/physics/physics_2d.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"

namespace engine {

namespace {
bool InMask(const Collider2D& collider, const int layerMask) { return (layerMask & (1 << collider.layer())) != 0; }

Physics2D& Of(const Collider2D& collider) { return collider.gameObject().world().services().Get<Physics2D>(); }
}  // namespace

Physics2D& Physics2D::Current() { return World::Current().services().Get<Physics2D>(); }

void Physics2D::Add(Collider2D& collider) { Of(collider).m_colliders.push_back(&collider); }

void Physics2D::Remove(const Collider2D& collider) {
    std::vector<Collider2D*>& colliders = Of(collider).m_colliders;
    // Closes the gap without reordering the rest, which keeps ties stable; a collider not in the
    // list changes nothing.
    colliders.erase(std::remove(colliders.begin(), colliders.end(), &collider), colliders.end());
}

Collider2D* Physics2D::OverlapPoint(const Vector2& point, const int layerMask) const {
    Collider2D* nearest = nullptr;
    float nearestDepth = 0.0f;
    for (Collider2D* const collider : m_colliders) {
        if (!InMask(*collider, layerMask) || !collider->OverlapPoint(point)) continue;
        const float depth = collider->transform().position().z;
        // The strict comparison lets the earlier collider win at equal depth.
        if (!nearest || depth < nearestDepth) {
            nearest = collider;
            nearestDepth = depth;
        }
    }
    return nearest;
}

int Physics2D::RaycastAll(const Vector2& origin, const Vector2& direction, std::vector<RaycastHit2D>& hits,
                          const float maxDistance, const int layerMask) const {
    hits.clear();
    const float length = glm::length(direction);
    // Normalized so that distances are in world units: (3, 4) has length 5 and becomes (0.6, 0.8).
    // A zero direction skips the division and gets a reach of 0.
    const Vector2 unit = length > 0.0f ? direction / length : Vector2(0.0f);
    const float reach = length > 0.0f ? maxDistance : 0.0f;
    for (Collider2D* const collider : m_colliders) {
        if (!InMask(*collider, layerMask)) continue;
        const std::optional<RayEntry2D> entry = collider->Raycast(origin, unit, reach);
        if (!entry) continue;
        // The new hit then moves forward past farther ones: with 2 and 5 held, a 3 swaps once with
        // 5 and stops behind 2.
        hits.push_back({collider, origin + unit * entry->distance, entry->normal, entry->distance});
        // Insertion keeps equal distances in enable order without the buffer a stable sort takes.
        for (auto hit = hits.end() - 1; hit != hits.begin() && (hit - 1)->distance > hit->distance; --hit) {
            std::iter_swap(hit, hit - 1);
        }
    }
    return static_cast<int>(hits.size());
}

}  // namespace engine

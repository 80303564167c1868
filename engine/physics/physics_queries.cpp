/*
 * Answers ray, sphere and box casts and sphere overlaps against the physics world. A query checks
 * its input, lets SyncForQuery bring the world up to date, gathers candidates by their boxes,
 * drops those on other layers or unwanted triggers, and runs an exact test on the rest. The ray,
 * sphere and overlap tests use the engine's own geometry on the placed shape, while the box cast
 * uses Bullet's convex sweep. Single-hit casts collect into the shared m_hits and pick the nearest
 * entry; the All variants fill the caller's vector and sort it.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_casts.h"

namespace engine {

using physics_detail::ColliderProxy;
using physics_detail::ShapeHit;

namespace {

// Upper limit for the collision margin of the box that BoxCast sweeps; thin boxes get less.
constexpr float kCastMargin = 0.01f;

// Logs and refuses what no cast can answer; a negative distance simply reaches nothing.
bool ValidCast(const char* what, const Vector3& origin, const Vector3& direction, float maxDistance, float size = 0.0f) {
    // An infinite maxDistance is allowed, because Reach later cuts it to the broadphase box; NaN
    // is not, as it would slip through the comparisons.
    if (!physics_detail::IsFinite(origin) || !physics_detail::IsFinite(direction) || std::isnan(maxDistance) ||
        !std::isfinite(size) || size < 0.0f) {
        Log::Warning(std::string("Physics: ") + what + " refused: non-finite or negative input");
        return false;
    }
    if (SqrMagnitude(direction) < kNormalizeThreshold * kNormalizeThreshold) {
        Log::Warning(std::string("Physics: ") + what + " refused: zero direction");
        return false;
    }
    return maxDistance >= 0.0f;
}

// Gather and GatherBox may return colliders outside the mask, so the layer bit is tested here for
// each candidate. Shifting as unsigned keeps a mask of -1, meaning all layers, well behaved.
bool Accepts(const ColliderProxy& proxy, int layerMask, bool triggers) {
    if (proxy.trigger && !triggers) return false;
    return (static_cast<unsigned>(layerMask) >> proxy.collider->gameObject().layer()) & 1u;
}

// Equal distances are decided by instance id, so the result does not depend on the order in which
// the broadphase delivered the candidates.
bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

// Whether the convex shape `a`, whose box at its pose is `boundsA`, starts inside `b`.
bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btVector3 (&boundsA)[2],
                   const btConvexShape& b, const btTransform& poseB) {
    // Bullet's boxes hold each shape with its margin: apart, the shapes are apart too.
    btVector3 minB, maxB;
    b.getAabb(poseB, minB, maxB);
    if (!TestAabbAgainstAabb2(boundsA[0], boundsA[1], minB, maxB)) return false;
    // GJK finds the distance between separated shapes, and the EPA solver supplies a depth when
    // they intersect. A negative distance therefore means overlap; shapes that merely touch at 0
    // do not count.
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector detector(&a, &b, &simplex, &penetration);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);
    return result.m_hasResult && result.m_distance < 0.0f;
}

// The hits of one cast on every accepted candidate, unsorted.
template <class Cast>
void CollectHits(physics_detail::PhysicsWorld& world, const Vector3& origin, const Vector3& unit, float reach,
                 const Vector3& extents, int layerMask, bool triggers, const Cast& cast, std::vector<RaycastHit>& hits) {
    hits.clear();
    // Reach returns -1 when the cast misses the whole broadphase box; the cleared list is then the
    // answer.
    if (reach < 0.0f) return;
    // This iterates the world's shared candidate list, so the cast callback must not start another
    // gather.
    for (ColliderProxy* proxy : world.Gather(origin, unit, reach, extents, layerMask)) {
        if (!Accepts(*proxy, layerMask, triggers)) continue;
        if (const std::optional<ShapeHit> hit = cast(*proxy)) {
            hits.push_back({proxy->collider, hit->point, hit->normal, hit->distance});
        }
    }
}

// Leaves the caller's hit untouched when nothing was struck.
bool TakeNearest(const std::vector<RaycastHit>& hits, RaycastHit& hit) {
    if (hits.empty()) return false;
    hit = *std::min_element(hits.begin(), hits.end(), Nearer);
    return true;
}

int SortNearestFirst(std::vector<RaycastHit>& hits) {
    std::sort(hits.begin(), hits.end(), Nearer);
    return static_cast<int>(hits.size());
}

}  // namespace

// Shared by Raycast and RaycastAll. The list is cleared before the checks, so a refused cast
// reports no hits instead of those of an earlier one.
void Physics::CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) {
    hits.clear();
    if (!ValidCast("Raycast", origin, direction, maxDistance) || m_impl->empty()) return;
    // Has to come before Reach and Gather, which both read the broadphase boxes that the sync
    // refreshes.
    SyncForQuery();
    const Vector3 unit = Normalize(direction);
    // The clipped reach limits the broadphase walk, while the exact test below still gets the
    // caller's maxDistance.
    const float reach = m_impl->Reach(origin, unit, maxDistance, Vector3(0.0f));
    CollectHits(*m_impl, origin, unit, reach, Vector3(0.0f), layerMask, HitsTriggers(triggers),
                [&](const ColliderProxy& proxy) { return physics_detail::CastRay(proxy.placed, origin, unit, maxDistance); }, hits);
}

void Physics::CastSphere(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                         QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits) {
    hits.clear();
    if (!ValidCast("SphereCast", origin, direction, maxDistance, radius) || m_impl->empty()) return;
    SyncForQuery();
    const Vector3 unit = Normalize(direction);
    // Half sizes of the box around the sphere; they widen the broadphase test so that colliders
    // beside the centre line are found too.
    const Vector3 extents(radius);
    const float reach = m_impl->Reach(origin, unit, maxDistance, extents);
    CollectHits(*m_impl, origin, unit, reach, extents, layerMask, HitsTriggers(triggers),
                [&](const ColliderProxy& proxy) {
                    return physics_detail::CastSphere(proxy.placed, origin, radius, unit, maxDistance);
                },
                hits);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    CastRay(origin, direction, maxDistance, layerMask, triggers, m_hits);
    return TakeNearest(m_hits, hit);
}

int Physics::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits, float maxDistance,
                        int layerMask, QueryTriggerInteraction triggers) {
    CastRay(origin, direction, maxDistance, layerMask, triggers, hits);
    return SortNearestFirst(hits);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    CastSphere(origin, radius, direction, maxDistance, layerMask, triggers, m_hits);
    return TakeNearest(m_hits, hit);
}

int Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, std::vector<RaycastHit>& hits,
                           float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    CastSphere(origin, radius, direction, maxDistance, layerMask, triggers, hits);
    return SortNearestFirst(hits);
}

// Sweeps an oriented box through Bullet, one candidate at a time. Colliders that the box already
// overlaps at its start are skipped rather than reported at distance 0.
bool Physics::BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                      const Quaternion& orientation, float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    m_hits.clear();
    const float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
    // Non-finite half extents are passed on as -1, which makes ValidCast refuse and log them like
    // a negative size.
    if (!ValidCast("BoxCast", center, direction, maxDistance, physics_detail::IsFinite(halfExtents) ? smallest : -1.0f) ||
        !physics_detail::IsFinite(orientation) || m_impl->empty()) {
        return false;
    }
    SyncForQuery();
    const Vector3 unit = Normalize(direction);
    // A flat box is allowed: half extents below kMinExtent, zero included, are raised to it.
    const physics_detail::WorldShape box{.kind = ColliderShapeKind::Box,
                                         .center = center,
                                         .rotation = glm::normalize(orientation),
                                         .halfExtents = glm::max(halfExtents, Vector3(physics_detail::kMinExtent))};
    // Half sizes of the axis-aligned box around the rotated one, as the broadphase knows nothing
    // of orientation.
    const Vector3 extents = box.bounds().extents;
    const float reach = m_impl->Reach(center, unit, maxDistance, extents);
    btBoxShape shape(physics_detail::ToBullet(box.halfExtents));
    // The margin must stay well inside the box: a smallest half extent of 0.5 gives 0.01, one of
    // 0.01 gives 0.005.
    shape.setMargin(std::min(kCastMargin, 0.5f * std::min({box.halfExtents.x, box.halfExtents.y, box.halfExtents.z})));
    const btTransform from = physics_detail::ToBullet(center, box.rotation);
    // A reach of -1 would put the end behind the start, so it is raised to 0; CollectHits then
    // returns before any sweep.
    const btTransform to = physics_detail::ToBullet(center + unit * std::max(reach, 0.0f), box.rotation);
    // The box's start is the same for all candidates, so its bounds are computed once for the
    // quick rejection in ConvexOverlap.
    btVector3 startBounds[2];
    shape.getAabb(from, startBounds[0], startBounds[1]);
    CollectHits(*m_impl, center, unit, reach, extents, layerMask, HitsTriggers(triggers),
                [&](const ColliderProxy& proxy) -> std::optional<ShapeHit> {
                    const btTransform pose = m_impl->WorldTransformOf(proxy);
                    if (ConvexOverlap(shape, from, startBounds, *proxy.shape, pose)) return std::nullopt;
                    // A fresh callback for each candidate keeps the closest fraction of one
                    // collider from cutting short the sweep against the next.
                    btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
                    // A child of a body has no object of its own, so the body's stands in; the
                    // shape and pose passed along still pick out the single collider.
                    btCollisionObject* const object = proxy.object ? proxy.object.get() : proxy.body->body.get();
                    btCollisionWorld::objectQuerySingle(&shape, from, to, object, proxy.shape.get(), pose, result, 0.0f);
                    // The fraction is measured along the sweep of length reach, not maxDistance:
                    // 0.25 of a reach of 40 is 10.
                    const float distance = result.m_closestHitFraction * reach;
                    if (!result.hasHit() || distance > maxDistance) return std::nullopt;
                    return ShapeHit{distance, physics_detail::ToEngine(result.m_hitPointWorld),
                                    Normalize(physics_detail::ToEngine(result.m_hitNormalWorld))};
                },
                m_hits);
    return TakeNearest(m_hits, hit);
}

// Fills results in order of instance id, not of distance. A radius of 0 is valid and asks which
// colliders contain or touch the point.
int Physics::OverlapSphere(const Vector3& position, float radius, std::vector<Collider*>& results, int layerMask,
                           QueryTriggerInteraction triggers) {
    results.clear();
    if (!physics_detail::IsFinite(position) || !std::isfinite(radius) || radius < 0.0f) {
        Log::Warning("Physics: OverlapSphere refused: non-finite or negative input");
        return 0;
    }
    if (m_impl->empty()) return 0;
    SyncForQuery();
    const bool hitTriggers = HitsTriggers(triggers);
    // Sorted by ids read once each: the colliders themselves lie scattered in memory.
    std::vector<std::pair<int, Collider*>>& found = m_impl->keyedScratch();
    found.clear();
    // The box around the sphere also catches colliders near its corners; the signed distance below
    // removes them, and a collider at exactly the radius stays in.
    for (ColliderProxy* proxy : m_impl->GatherBox(position - Vector3(radius), position + Vector3(radius))) {
        if (!Accepts(*proxy, layerMask, hitTriggers)) continue;
        if (physics_detail::SignedDistance(proxy->placed, position) <= radius) {
            found.emplace_back(proxy->collider->GetInstanceID(), proxy->collider);
        }
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [id, collider] : found) results.push_back(collider);
    return static_cast<int>(results.size());
}

}  // namespace engine

/*
 * Narrows a query down to the colliders worth an exact test, by comparing boxes. A cast first
 * calls Reach to learn how far it can travel inside the box around the whole broadphase, then
 * passes that distance to Gather, which walks Bullet's tree or, when few colliders sit on the
 * mask's layers, tests their leaves one by one. GatherBox does the same for a box that stands
 * still. Both gathers refill one shared list, so a returned reference keeps its contents until the
 * next gather. Callers still have to check layers and triggers themselves.
 */
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"

// The broadphase side of the queries: which colliders a cast or a box may meet.
namespace engine::physics_detail {

namespace {

// Grows the broadphase box on each side in Reach, so that a cast along its very border is not lost
// to rounding.
constexpr float kReachMargin = 1.0f;
// Up to this many colliders on a cast's layers are tested one by one rather than through the tree.
constexpr std::size_t kFewCandidates = 16;

// Collects the colliders behind the broadphase proxies it is shown (a body: all its children).
class Collector final : public btBroadphaseRayCallback {
public:
    Collector(const PhysicsWorld& world, std::vector<ColliderProxy*>& out) : m_world(world), m_out(out) {}

    bool process(const btBroadphaseProxy* proxy) override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        for (int child = 0;; ++child) {
            ColliderProxy* const collider = m_world.Resolve(object, child);
            if (!collider) break;
            m_out.push_back(collider);
            // Resolve ignores the index for an object that holds a single collider, so without
            // this stop the loop would never end.
            if (collider->childIndex < 0) break;
        }
        return true;
    }

private:
    const PhysicsWorld& m_world;
    std::vector<ColliderProxy*>& m_out;
};

// The test the tree applies to a leaf (btDbvt::rayTestInternal), on the leaf of the Bullet
// object the collider is part of; false for a collider that is not in the broadphase.
bool MeetsLeaf(const ColliderProxy& proxy, const btVector3& from, const btBroadphaseRayCallback& ray,
               const btVector3& low, const btVector3& high) {
    // A trigger under a body has both an object of its own and a body, so the object is looked at
    // first.
    const btCollisionObject* const object =
        proxy.object ? proxy.object.get() : proxy.childIndex >= 0 ? proxy.body->body.get() : nullptr;
    const auto* const handle = object ? static_cast<const btDbvtProxy*>(object->getBroadphaseHandle()) : nullptr;
    if (!handle || !handle->leaf) return false;
    // Growing the leaf by the cast's half sizes lets a plain ray stand for the moving box: a leaf
    // from 2 to 4 with a half size of 0.5 becomes 1.5 to 4.5.
    const btVector3 bounds[2] = {handle->leaf->volume.Mins() - high, handle->leaf->volume.Maxs() - low};
    btScalar tmin = 1.0f;
    return btRayAabb2(from, ray.m_rayDirectionInverse, ray.m_signs, bounds, tmin, 0.0f, ray.m_lambda_max);
}

}  // namespace

// Expects a unit direction, since reach serves both as the ray's length and as its largest ray
// parameter.
const std::vector<ColliderProxy*>& PhysicsWorld::Gather(const Vector3& origin, const Vector3& direction, float reach,
                                                         const Vector3& extents, int layerMask) {
    m_candidates.clear();
    Collector collector(*this, m_candidates);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * reach);
    const btVector3 unit = ToBullet(direction);
    for (int i = 0; i < 3; ++i) {
        collector.m_rayDirectionInverse[i] = unit[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / unit[i];
        collector.m_signs[i] = collector.m_rayDirectionInverse[i] < 0.0f;
    }
    collector.m_lambda_max = reach;
    const btVector3 low = ToBullet(-extents);
    const btVector3 high = ToBullet(extents);
    if (MoreOnLayersThan(layerMask, kFewCandidates)) {
        m_broadphase->rayTest(from, to, collector, low, high);
        return m_candidates;
    }
    const auto testEach = [&](const std::vector<ColliderProxy*>& list) {
        for (ColliderProxy* proxy : list) {
            if (MeetsLeaf(*proxy, from, collector, low, high)) m_candidates.push_back(proxy);
        }
    };
    // Colliders with an invalid layer are filed here; no mask bit names this list, so it is tested
    // whatever the mask.
    testEach(m_byLayer[Layers::kCount]);
    // Each turn clears the lowest set bit: mask 0b10100 visits layer 2, then layer 4.
    for (auto bits = static_cast<std::uint32_t>(layerMask); bits != 0; bits &= bits - 1) {
        testEach(m_byLayer[static_cast<std::size_t>(std::countr_zero(bits))]);
    }
    return m_candidates;
}

std::uint64_t PhysicsWorld::LayersVersion(int layerMask) const {
    std::uint64_t version = m_layerVersions[Layers::kCount];
    for (auto bits = static_cast<std::uint32_t>(layerMask); bits != 0; bits &= bits - 1) {
        version += m_layerVersions[static_cast<std::size_t>(std::countr_zero(bits))];
    }
    return version;
}

bool PhysicsWorld::MoreOnLayersThan(int layerMask, const std::size_t limit) const {
    std::size_t count = m_byLayer[Layers::kCount].size();
    for (auto bits = static_cast<std::uint32_t>(layerMask); bits != 0 && count <= limit; bits &= bits - 1) {
        count += m_byLayer[static_cast<std::size_t>(std::countr_zero(bits))].size();
    }
    return count > limit;
}

const std::vector<ColliderProxy*>& PhysicsWorld::GatherBox(const Vector3& min, const Vector3& max) {
    m_candidates.clear();
    Collector collector(*this, m_candidates);
    m_broadphase->aabbTest(ToBullet(min), ToBullet(max), collector);
    return m_candidates;
}

// Clips the cast against the grown box axis by axis and returns where it leaves, capped at
// maxDistance, or -1 on a miss. If the box ends at x = 10, a cast without extents from 0 along +x
// gets 11 at most, even with an infinite maxDistance.
float PhysicsWorld::Reach(const Vector3& origin, const Vector3& direction, float maxDistance, const Vector3& extents) const {
    btVector3 low;
    btVector3 high;
    m_broadphase->getBroadphaseAabb(low, high);
    const Vector3 min = ToEngine(low) - extents - Vector3(kReachMargin);
    const Vector3 max = ToEngine(high) + extents + Vector3(kReachMargin);
    float enter = 0.0f;
    float exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        // Nearly parallel to this pair of faces: dividing would blow up, so it is enough that the
        // origin lies between them.
        if (std::fabs(direction[i]) < 1e-12f) {
            if (origin[i] < min[i] || origin[i] > max[i]) return -1.0f;
            continue;
        }
        float near = (min[i] - origin[i]) / direction[i];
        float far = (max[i] - origin[i]) / direction[i];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        if (enter > exit) return -1.0f;
    }
    return exit;
}

}  // namespace engine::physics_detail

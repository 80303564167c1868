#include <algorithm>
#include <cmath>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"

// The broadphase side of the queries: which colliders a cast or a box may meet.
namespace engine::physics_detail {

namespace {

constexpr float kReachMargin = 1.0f;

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
            if (collider->childIndex < 0) break;
        }
        return true;
    }

private:
    const PhysicsWorld& m_world;
    std::vector<ColliderProxy*>& m_out;
};

}  // namespace

const std::vector<ColliderProxy*>& PhysicsWorld::Gather(const Vector3& origin, const Vector3& direction, float reach,
                                                         const Vector3& extents) {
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
    m_broadphase->rayTest(from, to, collector, ToBullet(-extents), ToBullet(extents));
    return m_candidates;
}

const std::vector<ColliderProxy*>& PhysicsWorld::GatherBox(const Vector3& min, const Vector3& max) {
    m_candidates.clear();
    Collector collector(*this, m_candidates);
    m_broadphase->aabbTest(ToBullet(min), ToBullet(max), collector);
    return m_candidates;
}

float PhysicsWorld::Reach(const Vector3& origin, const Vector3& direction, float maxDistance, const Vector3& extents) const {
    btVector3 low;
    btVector3 high;
    m_broadphase->getBroadphaseAabb(low, high);
    const Vector3 min = ToEngine(low) - extents - Vector3(kReachMargin);
    const Vector3 max = ToEngine(high) + extents + Vector3(kReachMargin);
    float enter = 0.0f;
    float exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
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

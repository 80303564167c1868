#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/bullet_convert.h"
#include "engine/physics/physics_world.h"

// Trigger volumes crossed between two poses of a fast body. Contacts are found at the end of
// a step only, so a body that moves farther in one step than a volume is deep would pass it
// unseen; its solid colliders are swept from the pose at the start of the step to the end.
namespace engine::physics_detail {

namespace {

// Below this move per step every volume of ordinary depth is met at one of the two poses.
constexpr float kCrossingMove = 0.5f;

}  // namespace

void PhysicsWorld::FindCrossedTriggers() {
    m_crossed.clear();
    for (const auto& body : m_bodies) {
        const btTransform& end = body->body->getWorldTransform();
        if ((end.getOrigin() - body->stepStart.getOrigin()).length2() < kCrossingMove * kCrossingMove) continue;
        for (ColliderProxy* child : body->children) FindCrossedBy(*child, body->stepStart * child->local, end * child->local);
    }
}

void PhysicsWorld::FindCrossedBy(ColliderProxy& mover, const btTransform& from, const btTransform& to) {
    btVector3 startMin, startMax, endMin, endMax;
    mover.shape->getAabb(from, startMin, startMax);
    mover.shape->getAabb(to, endMin, endMax);
    startMin.setMin(endMin);
    startMax.setMax(endMax);
    for (ColliderProxy* proxy : GatherBox(ToEngine(startMin), ToEngine(startMax))) {
        if (!proxy->trigger || !proxy->object || !MayTouch(mover, *proxy)) continue;
        btCollisionWorld::ClosestConvexResultCallback result(from.getOrigin(), to.getOrigin());
        btCollisionWorld::objectQuerySingle(mover.shape.get(), from, to, proxy->object.get(), proxy->shape.get(),
                                            proxy->object->getWorldTransform(), result, 0.0f);
        if (!result.hasHit()) continue;
        m_crossed.push_back({&mover, proxy, ToEngine(result.m_hitPointWorld), ToEngine(result.m_hitNormalWorld)});
    }
}

}  // namespace engine::physics_detail

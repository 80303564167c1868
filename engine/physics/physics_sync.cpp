/*
 * Copies transforms and collider settings into Bullet, redoing work only where a snapshot or a
 * stored setting differs. Sync visits everything, while SyncMarked visits all bodies but just the
 * colliders queued by MarkDirty. Bodies come first in both, because a collider attached to a body
 * takes its world pose from that body. SyncCollider either rebuilds the Bullet shape and attaches
 * it anew or merely moves it, and PlaceChild handles colliders that are part of a body's compound.
 */
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

// Bringing the Bullet world up to date with the transforms and the components' settings.
namespace engine::physics_detail {

namespace {

// A slightly smaller margin than Bullet's default keeps thin boxes valid.
constexpr float kBoxMargin = 0.04f;

// Builds the shape from sizes that already include the world scale, so a change of scale means a
// new shape.
std::unique_ptr<btConvexShape> BuildShape(const WorldShape& placed, Collider& collider) {
    std::unique_ptr<btConvexShape> shape;
    switch (placed.kind) {
        case ColliderShapeKind::Box: {
            auto box = std::make_unique<btBoxShape>(ToBullet(placed.halfExtents));
            const float smallest = std::min({placed.halfExtents.x, placed.halfExtents.y, placed.halfExtents.z});
            // Half the smallest half extent caps the margin: a box with half extents 1, 1 and 0.02
            // gets 0.01, a unit cube with 0.5 gets 0.04.
            box->setMargin(std::min(kBoxMargin, 0.5f * smallest));
            shape = std::move(box);
            break;
        }
        case ColliderShapeKind::Sphere:
            shape = std::make_unique<btSphereShape>(placed.radius);
            break;
        case ColliderShapeKind::Capsule: {
            // Bullet wants the height without the round caps: a half segment of 0.5 and a radius
            // of 0.25 give 1.0 here for a capsule 1.5 tall.
            const float cylinder = 2.0f * placed.halfSegment;
            if (placed.axis == 0) {
                shape = std::make_unique<btCapsuleShapeX>(placed.radius, cylinder);
            } else if (placed.axis == 2) {
                shape = std::make_unique<btCapsuleShapeZ>(placed.radius, cylinder);
            } else {
                shape = std::make_unique<btCapsuleShape>(placed.radius, cylinder);
            }
            break;
        }
    }
    // CompoundChildPair finds the collider through this pointer when Bullet hands it bare child
    // shapes.
    shape->setUserPointer(&collider);
    return shape;
}

// The pose of a point of `node` in the unscaled frame of its ancestor `root`, composed from the
// local values alone so that it does not drift when the root moves.
btTransform RelativeTransform(const Transform& node, const Transform& root, const Vector3& localPoint) {
    Vector3 position = localPoint;
    Quaternion rotation = Quat::identity;
    // Climbs parent by parent, so node must be root itself or lie below it. For a collider on the
    // body's own object the loop does not run and the local point is used as it is.
    for (const Transform* at = &node; at != &root; at = at->parent()) {
        position = at->localPosition() + at->localRotation() * (at->localScale() * position);
        rotation = at->localRotation() * rotation;
    }
    // A body's pose carries no scale, so the root's scale goes into the offset: a point at x = 1
    // under a root scaled by 2 lands at x = 2.
    return ToBullet(root.lossyScale() * position, rotation);
}

std::string Named(const Collider& collider) {
    return std::string(collider.TypeName()) + " on '" + collider.gameObject().name() + "'";
}

}  // namespace

void PhysicsWorld::Sync() {
    for (const auto& body : m_bodies) SyncBody(*body);
    for (const auto& collider : m_colliders) SyncCollider(*collider);
    // Every collider has just been checked, so the marks are settled too.
    for (ColliderProxy* marked : m_dirty) marked->dirty = false;
    m_dirty.clear();
}

void PhysicsWorld::SyncMarked() {
    for (const auto& body : m_bodies) SyncBody(*body);
    // By index: a sync may not mark, but the list must stay valid if it ever does.
    for (std::size_t index = 0; index < m_dirty.size(); ++index) {
        ColliderProxy& marked = *m_dirty[index];
        // Cleared before the sync, so that a mark made during it would queue the collider again
        // instead of being swallowed.
        marked.dirty = false;
        SyncCollider(marked);
    }
    m_dirty.clear();
}

void PhysicsWorld::MarkDirty(ColliderProxy& proxy) {
    // Counted at once: the change is what the next query will see.
    Touch(proxy);
    // The flag keeps a collider in the list at most once, however often it changes between
    // queries.
    if (proxy.dirty) return;
    proxy.dirty = true;
    m_dirty.push_back(&proxy);
}

// Returns true only when a new pose was taken over from the transform.
bool PhysicsWorld::SyncBody(BodyProxy& body) {
    const Rigidbody& rigidbody = *body.rigidbody;
    if (rigidbody.m_isKinematic != body.kinematic) RebuildBody(body);
    const Transform& transform = rigidbody.transform();
    if (body.snapshot.Matches(transform)) return false;
    const Vector3 position = transform.position();
    const Quaternion rotation = transform.rotation();
    if (!IsFinite(position) || !IsFinite(rotation)) {
        // Logged once, until a finite pose arrives and resets the flag; otherwise the message
        // would repeat with every sync.
        if (!body.badPoseLogged) Log::Error("Physics: Rigidbody on '" + rigidbody.gameObject().name() + "' has a non-finite pose; it stays where it was");
        body.badPoseLogged = true;
        return false;
    }
    body.badPoseLogged = false;
    const btTransform pose = ToBullet(position, rotation);
    body.body->setWorldTransform(pose);
    // Setting both poses makes this a jump, so Bullet does not read the distance as movement.
    body.body->setInterpolationWorldTransform(pose);
    m_dynamics->updateSingleAabb(body.body.get());
    body.snapshot.Capture(transform);
    return true;
}

void PhysicsWorld::SyncCollider(ColliderProxy& proxy) {
    Collider& collider = *proxy.collider;
    const Transform& transform = collider.transform();
    const ColliderShape raw = collider.shape();
    // Compares the values as authored, before Sanitize. Otherwise a collider with clamped sizes
    // would differ from its stored copy each time and be processed again.
    const bool asBefore = proxy.shape && collider.isTrigger() == proxy.trigger && SameBits(raw, proxy.raw);
    if (asBefore && proxy.snapshot.Matches(transform)) return;
    proxy.raw = raw;
    ColliderShape authored = raw;
    const bool clean = Sanitize(authored);
    const bool changed = !proxy.shape || authored != proxy.authored || collider.isTrigger() != proxy.trigger;

    const Vector3 scale = transform.lossyScale();
    const Vector3 center = transform.TransformPoint(authored.center);
    const Quaternion rotation = transform.rotation();
    // Leaves before the placement, shape or snapshot is touched, so a collider that had a good
    // pose keeps it.
    if (!IsFinite(scale) || !IsFinite(center) || !IsFinite(rotation)) {
        if (!proxy.badPoseLogged) Log::Error("Physics: " + Named(collider) + " has a non-finite pose; it stays where it was");
        proxy.badPoseLogged = true;
        return;
    }
    proxy.badPoseLogged = false;
    proxy.placed = Place(authored, scale, center, rotation);
    Touch(proxy);
    // Moved: perhaps under another rigid body, or out from under its own.
    if (changed || scale != proxy.scale || FindBody(collider) != proxy.body) {
        if (!clean) Log::Warning("Physics: " + Named(collider) + " has bad sizes; they were clamped to a small positive size");
        // The old shape must leave Bullet before it is replaced, because the compound or the
        // collision object holds a plain pointer to it.
        Detach(proxy);
        proxy.authored = authored;
        proxy.scale = scale;
        proxy.trigger = collider.isTrigger();
        proxy.shape = BuildShape(proxy.placed, collider);
        Attach(proxy);
    }
    if (proxy.childIndex >= 0) {
        PlaceChild(proxy);
    } else if (proxy.object) {
        proxy.object->setWorldTransform(ToBullet(proxy.placed.center, proxy.placed.rotation));
        m_dynamics->updateSingleAabb(proxy.object.get());
    }
    proxy.snapshot.Capture(transform);
}

void PhysicsWorld::PlaceChild(ColliderProxy& proxy) {
    BodyProxy& body = *proxy.body;
    const btTransform local = RelativeTransform(proxy.collider->transform(), body.rigidbody->transform(), proxy.authored.center);
    // The local pose is built from local values, so it stays the same while the whole body moves,
    // and the compound is spared an update.
    if (!(local == proxy.local)) {
        proxy.local = local;
        body.compound->updateChildTransform(proxy.childIndex, local, true);
        m_dynamics->updateSingleAabb(body.body.get());
    }
    // Recomputed from the body's pose in Bullet, so that the engine's own ray and sphere tests see
    // the collider where the simulation has it.
    const btTransform world = body.body->getWorldTransform() * local;
    proxy.placed.center = ToEngine(world.getOrigin());
    proxy.placed.rotation = ToEngine(world.getRotation());
}

btTransform PhysicsWorld::WorldTransformOf(const ColliderProxy& proxy) const {
    if (proxy.childIndex >= 0) return proxy.body->body->getWorldTransform() * proxy.local;
    return ToBullet(proxy.placed.center, proxy.placed.rotation);
}

}  // namespace engine::physics_detail

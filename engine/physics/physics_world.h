#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/transform_snapshot.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/layers.h"
#include "engine/physics/world_shape.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

struct BodyProxy;
class PhysicsWorld;

// What the Bullet world knows of one enabled collider.
struct ColliderProxy {
    // Read by every sync, kept together.
    Collider* collider = nullptr;
    ColliderShape raw;  // as the collider gave it at the last sync
    TransformSnapshot snapshot;
    bool trigger = false;  // the trigger flag the collider was placed with

    PhysicsWorld* world = nullptr;
    BodyProxy* body = nullptr;  // the rigid body it moves with, if any
    std::unique_ptr<btConvexShape> shape;
    // Its own Bullet object: a static collider, or a trigger moving with its body. A solid
    // collider of a body has none and is a child of the body's compound instead.
    std::unique_ptr<btCollisionObject> object;
    int childIndex = -1;
    ColliderShape authored;  // sanitised, as the shape was built
    Vector3 scale{1.0f};     // the lossy scale the shape was built for
    WorldShape placed;       // in the world, as of the last sync
    btTransform local;       // in its body's frame (compound children)
    bool badPoseLogged = false;
    bool dirty = false;  // listed for the next sync of moved colliders
    std::size_t slot = 0;
    std::size_t layerList = 0;  // which of the world's lists by layer holds it, and where
    std::size_t layerSlot = 0;
};

// What the Bullet world knows of one enabled rigid body.
struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderProxy*> children;  // in compound order
    bool kinematic = false;                // as added to the Bullet world
    float builtMass = -1.0f;
    bool massDirty = true;
    Vector3 stepVelocity{0.0f};  // linear velocity over the last step
    btTransform stepStart;       // pose at the start of the last step
    TransformSnapshot snapshot;
    bool badPoseLogged = false;
    std::size_t slot = 0;
};

// Bullet's world with our colliders and bodies in it, the pair rules and the sync of
// transforms into it. Owned by one Physics.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(Rigidbody& rigidbody);
    void Remove(Rigidbody& rigidbody);

    // Brings every moved, resized or re-flagged collider and body up to date.
    void Sync();
    // The same for the bodies and for the colliders marked since the last sync only.
    void SyncMarked();
    // Lists the collider for the next sync: its transform moved or a setting changed.
    void MarkDirty(ColliderProxy& proxy);
    // Files the object's colliders under its current layer.
    void Refile(const GameObject& object);
    // One Bullet step of dt, then the contacts of the step are collected.
    void Step(float dt, const Vector3& gravity);

    // Pair rules (also used by Bullet's dispatcher on every step).
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
    // Lifts every per-pair ignore of a collider that is being destroyed.
    void Forget(const Collider& collider);
    bool MayTouch(const ColliderProxy& a, const ColliderProxy& b) const;
    bool ObjectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) const;
    bool ObjectsRespond(const btCollisionObject& a, const btCollisionObject& b) const;
    // The collider behind a Bullet object (and compound child index), or null.
    ColliderProxy* Resolve(const btCollisionObject& object, int childIndex) const;

    // Candidates of a cast: colliders whose broadphase box the swept box of half size
    // `extents` meets between origin and origin + direction * reach. Colliders on layers
    // outside the mask may be left out; when the mask's layers hold few colliders, their boxes
    // are tested one by one with the broadphase's own test instead of walking its tree.
    const std::vector<ColliderProxy*>& Gather(const Vector3& origin, const Vector3& direction, float reach,
                                              const Vector3& extents, int layerMask);
    // Candidates overlapping a world box.
    const std::vector<ColliderProxy*>& GatherBox(const Vector3& min, const Vector3& max);
    // How far from origin along direction anything can be met (negative: nothing).
    float Reach(const Vector3& origin, const Vector3& direction, float maxDistance, const Vector3& extents) const;
    btTransform WorldTransformOf(const ColliderProxy& proxy) const;

    ContactTracker& contacts() { return m_contacts; }
    // Trigger volumes that a body's solid collider swept through in the last step, found for
    // bodies that moved far enough to pass a volume between two poses.
    struct CrossedTrigger {
        ColliderProxy* mover;
        ColliderProxy* trigger;
        Vector3 point;
        Vector3 normal;  // toward the mover
    };
    const std::vector<CrossedTrigger>& crossedTriggers() const { return m_crossed; }
    // Colliders with their instance ids, reused by the queries that list them in creation order.
    std::vector<std::pair<int, Collider*>>& keyedScratch() { return m_keyed; }
    btDispatcher& dispatcher() const { return *m_dispatcher; }
    bool empty() const { return m_colliders.empty(); }
    // Grows whenever a collider on one of the mask's layers is added, removed, refiled, marked
    // for a sync or placed anew: equal numbers mean the same colliders there, placed the same.
    std::uint64_t LayersVersion(int layerMask) const;

private:
    static bool CompoundChildPair(const btCollisionShape* a, const btCollisionShape* b);

    void File(ColliderProxy& proxy);
    void Touch(const ColliderProxy& proxy) { ++m_layerVersions[proxy.layerList]; }
    void Unfile(const ColliderProxy& proxy);
    // Whether the layers of the mask hold more than `limit` colliders; stops counting past it.
    bool MoreOnLayersThan(int layerMask, std::size_t limit) const;
    void Attach(ColliderProxy& proxy);
    void Detach(ColliderProxy& proxy);
    void Reattach(ColliderProxy& proxy) {
        Detach(proxy);
        Attach(proxy);
    }
    BodyProxy* FindBody(const Collider& collider) const;
    bool SyncBody(BodyProxy& body);
    void SyncCollider(ColliderProxy& proxy);
    void PlaceChild(ColliderProxy& proxy);
    void RebuildBody(BodyProxy& body);
    void ApplyMass(BodyProxy& body);
    void PrepareBody(BodyProxy& body, float dt, const Vector3& gravity);
    void FinishBody(BodyProxy& body);
    void FindCrossedTriggers();
    void FindCrossedBy(ColliderProxy& mover, const btTransform& from, const btTransform& to);

    std::unique_ptr<btDefaultCollisionConfiguration> m_configuration;
    std::unique_ptr<btCollisionDispatcher> m_dispatcher;
    std::unique_ptr<btDbvtBroadphase> m_broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> m_solver;
    std::unique_ptr<btDiscreteDynamicsWorld> m_dynamics;

    std::vector<std::unique_ptr<ColliderProxy>> m_colliders;  // registration order
    std::vector<std::unique_ptr<BodyProxy>> m_bodies;
    std::vector<CrossedTrigger> m_crossed;  // of the last step, kept so that it allocates once
    // The colliders by object layer, the last list for numbers outside 0..31 (seen by every mask).
    std::array<std::vector<ColliderProxy*>, Layers::kCount + 1> m_byLayer;
    std::array<std::uint64_t, Layers::kCount + 1> m_layerVersions{};  // changes per list of m_byLayer
    std::array<std::uint32_t, 32> m_layerIgnores{};  // bit j of row i: layers i and j never touch
    std::unordered_set<std::uint64_t> m_ignoredPairs;  // instance ids of both colliders
    std::vector<ColliderProxy*> m_candidates;  // reused by the queries
    std::vector<ColliderProxy*> m_dirty;       // marked since the last sync
    std::vector<std::pair<int, Collider*>> m_keyed;
    ContactTracker m_contacts;
};

}  // namespace engine::physics_detail

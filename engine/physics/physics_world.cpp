/*
 * Owns the Bullet world and the proxies that tie colliders and rigid bodies to it. A solid
 * collider under a Rigidbody becomes a child of that body's compound shape; triggers and colliders
 * without a body get a collision object of their own. Attach and Detach switch between these
 * forms, and adding or removing a body moves the colliders below it across. The pair rules all end
 * in MayTouch, which Bullet reaches through the dispatcher for whole objects and through
 * CompoundChildPair for single children. Proxies store their own list positions, so removal swaps
 * in the last entry and must update its position.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <string>

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet_convert.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_detail {

namespace {

// The tags say which proxy type the user pointer of a Bullet object refers to. They must be
// checked before the cast, as the pointer itself carries no type.
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;

// Bullet asks the world's rules about every pair of objects on every step.
class FilteringDispatcher final : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& world)
        : btCollisionDispatcher(configuration), m_world(world) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return m_world.ObjectsMayTouch(*a, *b);
    }
    bool needsResponse(const btCollisionObject* a, const btCollisionObject* b) override {
        return m_world.ObjectsRespond(*a, *b);
    }

private:
    const PhysicsWorld& m_world;
};

// Sorting the ids makes the key the same for (a, b) and (b, a): ids 7 and 3 give 3 in the upper
// half and 7 in the lower, either way round.
std::uint64_t PairKey(const Collider& a, const Collider& b) {
    const auto first = static_cast<std::uint32_t>(std::min(a.GetInstanceID(), b.GetInstanceID()));
    const auto second = static_cast<std::uint32_t>(std::max(a.GetInstanceID(), b.GetInstanceID()));
    return (static_cast<std::uint64_t>(first) << 32) | second;
}

// A collider without a body counts as not dynamic.
bool IsDynamic(const BodyProxy* body) { return body && !body->kinematic; }

const ColliderProxy* OwnProxy(const btCollisionObject& object) {
    return object.getUserIndex() == kColliderTag ? static_cast<const ColliderProxy*>(object.getUserPointer()) : nullptr;
}

const BodyProxy* BodyOf(const btCollisionObject& object) {
    return object.getUserIndex() == kBodyTag ? static_cast<const BodyProxy*>(object.getUserPointer()) : nullptr;
}

// Bullet's default pools (4096 manifolds and algorithms) are written through when made, which
// makes a world slow to create; the pools are only a first reserve and grow on the heap.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

}  // namespace

// The dispatcher receives this world while it is still being built, which works because its
// constructor merely stores the reference.
PhysicsWorld::PhysicsWorld()
    : m_configuration(std::make_unique<btDefaultCollisionConfiguration>(SmallPools())),
      m_dispatcher(std::make_unique<FilteringDispatcher>(m_configuration.get(), *this)),
      m_broadphase(std::make_unique<btDbvtBroadphase>()),
      m_solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      m_dynamics(std::make_unique<btDiscreteDynamicsWorld>(m_dispatcher.get(), m_broadphase.get(), m_solver.get(),
                                                           m_configuration.get())) {
    // Static colliders are re-boxed by the sync when they move; Bullet updates the rest.
    m_dynamics->setForceUpdateAllAabbs(false);
    // These are global hooks in Bullet, shared by all worlds. The callback is therefore static and
    // finds its world through the collider's proxy.
    gCompoundChildShapePairCallback = &PhysicsWorld::CompoundChildPair;
    gCompoundCompoundChildShapePairCallback = &PhysicsWorld::CompoundChildPair;
}

// Colliders go first, because Detach still edits the body's compound and refreshes its box.
// Clearing m_proxy leaves the components without dangling pointers if they live on.
PhysicsWorld::~PhysicsWorld() {
    // Bullet's world must not outlive, nor be left holding, the objects it was given.
    for (const auto& proxy : m_colliders) {
        Detach(*proxy);
        proxy->collider->m_proxy = nullptr;
    }
    for (const auto& body : m_bodies) {
        m_dynamics->removeRigidBody(body->body.get());
        body->rigidbody->m_proxy = nullptr;
    }
}

// ---- Membership -----------------------------------------------------------------------------

void PhysicsWorld::Add(Collider& collider) {
    // Adding a collider that already has a proxy does nothing.
    if (collider.m_proxy) return;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    proxy->world = this;
    proxy->slot = m_colliders.size();
    collider.m_proxy = proxy.get();
    File(*proxy);
    m_colliders.push_back(std::move(proxy));
    collider.transform().Watch();
    // Builds the shape and attaches it right away. If the pose is not finite, the collider stays
    // listed without a shape and a later sync tries again.
    SyncCollider(*m_colliders.back());
}

// Undoes Add. Contacts, Bullet, the dirty list and the layer list all refer to the proxy, so they
// let go of it before the last line destroys it.
void PhysicsWorld::Remove(Collider& collider) {
    ColliderProxy* const proxy = collider.m_proxy;
    if (!proxy) return;
    m_contacts.Drop(collider);
    Detach(*proxy);
    if (proxy->dirty) std::erase(m_dirty, proxy);
    Unfile(*proxy);
    collider.m_proxy = nullptr;
    const std::size_t slot = proxy->slot;
    // Fills the gap with the last proxy and corrects its slot. When the removed proxy is itself
    // the last, both steps change nothing.
    std::swap(m_colliders[slot], m_colliders.back());
    m_colliders[slot]->slot = slot;
    m_colliders.pop_back();
}

void PhysicsWorld::Add(Rigidbody& rigidbody) {
    if (rigidbody.m_proxy) return;
    auto proxy = std::make_unique<BodyProxy>();
    proxy->rigidbody = &rigidbody;
    proxy->slot = m_bodies.size();
    proxy->compound = std::make_unique<btCompoundShape>();
    // Starts massless and without a motion state: RebuildBody sets the mass, and poses are read
    // straight from the body.
    const btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, proxy->compound.get());
    proxy->body = std::make_unique<btRigidBody>(info);
    proxy->body->setUserPointer(proxy.get());
    proxy->body->setUserIndex(kBodyTag);
    // Moving the unique_ptr into the list leaves the proxy where it is, so this reference remains
    // valid.
    BodyProxy& body = *proxy;
    // Must be set before the loop below, since FindBody skips a Rigidbody without a proxy.
    rigidbody.m_proxy = proxy.get();
    m_bodies.push_back(std::move(proxy));
    body.kinematic = rigidbody.m_isKinematic;
    RebuildBody(body);
    SyncBody(body);
    // Colliders below it now move with it.
    for (const auto& collider : m_colliders) {
        if (!collider->collider->transform().IsChildOf(rigidbody.transform())) continue;
        // A collider whose nearest body is still another one, such as a nested body further down,
        // stays where it is.
        if (FindBody(*collider->collider) == collider->body) continue;
        m_contacts.Restart(*collider->collider);
        Reattach(*collider);
        // The transform has not changed, so without clearing the snapshot SyncCollider would
        // return early and a new child would keep the identity pose given by Attach.
        collider->snapshot.Clear();
        SyncCollider(*collider);
    }
}

void PhysicsWorld::Remove(Rigidbody& rigidbody) {
    BodyProxy* const body = rigidbody.m_proxy;
    if (!body) return;
    // Cleared first, so that FindBody passes over this body and finds the next one above, or none.
    rigidbody.m_proxy = nullptr;
    for (const auto& collider : m_colliders) {
        if (collider->body != body) continue;
        // Now static (or on a body above): what it touches is a new collision.
        m_contacts.Restart(*collider->collider);
        Reattach(*collider);
        collider->snapshot.Clear();
        SyncCollider(*collider);
    }
    // By now the children have moved elsewhere, so the body can leave the world and be destroyed.
    m_dynamics->removeRigidBody(body->body.get());
    const std::size_t slot = body->slot;
    std::swap(m_bodies[slot], m_bodies.back());
    m_bodies[slot]->slot = slot;
    m_bodies.pop_back();
}

// Puts the collider into the list for its layer, from which Gather serves small masks. An invalid
// layer goes into the extra list at kCount.
void PhysicsWorld::File(ColliderProxy& proxy) {
    const int layer = proxy.collider->gameObject().layer();
    proxy.layerList = Layers::IsValid(layer) ? static_cast<std::size_t>(layer) : Layers::kCount;
    std::vector<ColliderProxy*>& list = m_byLayer[proxy.layerList];
    proxy.layerSlot = list.size();
    list.push_back(&proxy);
    Touch(proxy);
}

void PhysicsWorld::Unfile(const ColliderProxy& proxy) {
    // Uses the list stored at filing time, because the object's layer may already have changed
    // when Refile calls this.
    std::vector<ColliderProxy*>& list = m_byLayer[proxy.layerList];
    list[proxy.layerSlot] = list.back();
    list[proxy.layerSlot]->layerSlot = proxy.layerSlot;
    list.pop_back();
    Touch(proxy);
}

// Moves an object's colliders to the list of its present layer, and has to run after the layer was
// changed. Colliders without a proxy are not filed and are skipped.
void PhysicsWorld::Refile(const GameObject& object) {
    for (const auto& component : object.components()) {
        const auto* const collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !collider->m_proxy) continue;
        Unfile(*collider->m_proxy);
        File(*collider->m_proxy);
    }
}

// Searches the collider's own object first and then its ancestors, so the nearest Rigidbody wins.
// One without a proxy is not part of the world and is passed over.
BodyProxy* PhysicsWorld::FindBody(const Collider& collider) const {
    for (const Transform* at = &collider.transform(); at; at = at->parent()) {
        for (const auto& component : at->gameObject().components()) {
            const auto* rigidbody = dynamic_cast<const Rigidbody*>(component.get());
            if (rigidbody && rigidbody->m_proxy) return rigidbody->m_proxy;
        }
    }
    return nullptr;
}

void PhysicsWorld::Attach(ColliderProxy& proxy) {
    // There is no shape until a first finite pose has been seen.
    if (!proxy.shape) return;
    BodyProxy* const body = FindBody(*proxy.collider);
    proxy.body = body;
    // A trigger stays out of the compound, because the flag that switches off contact response
    // applies to a whole object and would affect the solid children too.
    if (body && !proxy.trigger) {
        proxy.childIndex = static_cast<int>(body->children.size());
        body->children.push_back(&proxy);
        // A placeholder until PlaceChild writes the real local pose.
        proxy.local.setIdentity();
        body->compound->addChildShape(proxy.local, proxy.shape.get());
        // A new child changes the inertia; PrepareBody recomputes it before the next step of a
        // dynamic body.
        body->massDirty = true;
        // Drops the cached collision data of the body's pairs, which was made for the previous set
        // of children.
        m_broadphase->getOverlappingPairCache()->cleanProxyFromPairs(body->body->getBroadphaseHandle(), m_dispatcher.get());
        m_dynamics->updateSingleAabb(body->body.get());
        return;
    }
    proxy.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *proxy.object;
    object.setCollisionShape(proxy.shape.get());
    object.setUserPointer(&proxy);
    object.setUserIndex(kColliderTag);
    object.setWorldTransform(ToBullet(proxy.placed.center, proxy.placed.rotation));
    // A trigger below a body moves with it and is thus kinematic; without a body the object is
    // static.
    int flags = body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (proxy.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    if (body) {
        object.setActivationState(DISABLE_DEACTIVATION);
        m_dynamics->addCollisionObject(&object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else {
        object.setActivationState(ISLAND_SLEEPING);
        // Static objects are not paired with each other even in the broadphase, which agrees with
        // MayTouch refusing two colliders without bodies.
        m_dynamics->addCollisionObject(&object, btBroadphaseProxy::StaticFilter,
                                       btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
}

// Takes the collider out of Bullet in whichever form it is present. On an unattached collider it
// has no effect.
void PhysicsWorld::Detach(ColliderProxy& proxy) {
    if (proxy.object) {
        m_dynamics->removeCollisionObject(proxy.object.get());
        proxy.object.reset();
    }
    if (proxy.childIndex >= 0) {
        BodyProxy& body = *proxy.body;
        const auto index = static_cast<std::size_t>(proxy.childIndex);
        // Bullet moves its last child into the freed slot; the list follows it.
        body.compound->removeChildShapeByIndex(proxy.childIndex);
        // With children A, B and C, removing A puts C at index 0, so C's childIndex becomes 0. If
        // the last child is removed, these lines touch only the proxy itself, whose index is reset
        // below.
        body.children[index] = body.children.back();
        body.children[index]->childIndex = proxy.childIndex;
        body.children.pop_back();
        body.massDirty = true;
        // Contact points of the old children carry indices that no longer hold.
        m_broadphase->getOverlappingPairCache()->cleanProxyFromPairs(body.body->getBroadphaseHandle(), m_dispatcher.get());
        m_dynamics->updateSingleAabb(body.body.get());
        proxy.childIndex = -1;
    }
    proxy.body = nullptr;
}

// Bullet sorts a body into its lists when it is added, so changing between kinematic and dynamic
// means taking it out and adding it again.
void PhysicsWorld::RebuildBody(BodyProxy& body) {
    btRigidBody& rigid = *body.body;
    if (rigid.isInWorld()) m_dynamics->removeRigidBody(&rigid);
    body.kinematic = body.rigidbody->m_isKinematic;
    // Keeps addRigidBody from assigning the world's gravity; PrepareBody sets gravity for each
    // dynamic body itself.
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet files a body of mass 0 as static: a kinematic body gets its flag after the mass,
    // a dynamic one its mass before it enters the world.
    if (body.kinematic) {
        rigid.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        body.builtMass = 0.0f;
        body.massDirty = false;
    } else {
        // Removes a kinematic flag left from before.
        rigid.setCollisionFlags(0);
        ApplyMass(body);
    }
    m_dynamics->addRigidBody(&rigid, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    // The body never falls asleep, so velocities and moves written by PrepareBody take effect
    // without waking it.
    rigid.setActivationState(DISABLE_DEACTIVATION);
}

void PhysicsWorld::ApplyMass(BodyProxy& body) {
    const float mass = body.rigidbody->m_mass;
    btVector3 inertia(0.0f, 0.0f, 0.0f);
    // Without children the inertia stays zero, which Bullet treats as a body that cannot be
    // turned.
    if (body.compound->getNumChildShapes() > 0) body.compound->calculateLocalInertia(mass, inertia);
    body.body->setMassProps(mass, inertia);
    // The world-space tensor derives from the values just set and would otherwise lag behind them.
    body.body->updateInertiaTensor();
    body.builtMass = mass;
    body.massDirty = false;
}

// ---- Pair rules -----------------------------------------------------------------------------

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (!Layers::IsValid(layer1) || !Layers::IsValid(layer2)) {
        Log::Warning("Physics: IgnoreLayerCollision needs layers 0..31, not " + std::to_string(layer1) + " and " +
                     std::to_string(layer2));
        return;
    }
    // Writes both directions, so a lookup needs one row: for layers 3 and 5, row 3 gets bit 5 and
    // row 5 gets bit 3. The unsigned 1 keeps the shift valid for layer 31.
    const auto set = [this, ignore](int row, int column) {
        const std::uint32_t bit = 1u << column;
        m_layerIgnores[static_cast<std::size_t>(row)] =
            ignore ? (m_layerIgnores[static_cast<std::size_t>(row)] | bit) : (m_layerIgnores[static_cast<std::size_t>(row)] & ~bit);
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    // An invalid layer ignores nothing, so its colliders still collide.
    if (!Layers::IsValid(layer1) || !Layers::IsValid(layer2)) return false;
    return (m_layerIgnores[static_cast<std::size_t>(layer1)] >> layer2) & 1u;
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    if (ignore) {
        m_ignoredPairs.insert(PairKey(a, b));
    } else {
        m_ignoredPairs.erase(PairKey(a, b));
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return m_ignoredPairs.contains(PairKey(a, b));
}

// Removes each pair that names this collider. Its id may sit in either half of the key, so both
// halves are compared over the whole set.
void PhysicsWorld::Forget(const Collider& collider) {
    const auto id = static_cast<std::uint32_t>(collider.GetInstanceID());
    std::erase_if(m_ignoredPairs, [id](std::uint64_t key) {
        return static_cast<std::uint32_t>(key >> 32) == id || static_cast<std::uint32_t>(key) == id;
    });
}

// Decides for two single colliders. They must not share a body, at least one needs a body, and
// unless a trigger is involved at least one body must be dynamic. The layer matrix and the ignored
// pairs come after that.
bool PhysicsWorld::MayTouch(const ColliderProxy& a, const ColliderProxy& b) const {
    if (a.body == b.body && a.body) return false;
    if (!a.body && !b.body) return false;
    if (!a.trigger && !b.trigger && !IsDynamic(a.body) && !IsDynamic(b.body)) return false;
    if (GetIgnoreLayerCollision(a.collider->gameObject().layer(), b.collider->gameObject().layer())) return false;
    // Skips building and looking up a key in the common case that no pair is ignored.
    return m_ignoredPairs.empty() || !GetIgnoreCollision(*a.collider, *b.collider);
}

// Lets two objects through as soon as one pair of their colliders may touch. For two compounds the
// remaining pairs are then sorted out child by child in CompoundChildPair.
bool PhysicsWorld::ObjectsMayTouch(const btCollisionObject& a, const btCollisionObject& b) const {
    const ColliderProxy* const ownA = OwnProxy(a);
    const ColliderProxy* const ownB = OwnProxy(b);
    if (ownA && ownB) return MayTouch(*ownA, *ownB);
    const BodyProxy* const bodyA = BodyOf(a);
    const BodyProxy* const bodyB = BodyOf(b);
    if (bodyA && ownB) {
        for (const ColliderProxy* child : bodyA->children) {
            if (MayTouch(*child, *ownB)) return true;
        }
        return false;
    }
    // Swapping puts the body first, so the call ends in the branch above and does not recurse
    // again.
    if (ownA && bodyB) return ObjectsMayTouch(b, a);
    if (!bodyA || !bodyB) return false;
    for (const ColliderProxy* childA : bodyA->children) {
        for (const ColliderProxy* childB : bodyB->children) {
            if (MayTouch(*childA, *childB)) return true;
        }
    }
    return false;
}

// The flag checks come first, as they cost less than comparing children. Two objects that are both
// static or kinematic may still touch but do not push each other.
bool PhysicsWorld::ObjectsRespond(const btCollisionObject& a, const btCollisionObject& b) const {
    return a.hasContactResponse() && b.hasContactResponse() &&
           (!a.isStaticOrKinematicObject() || !b.isStaticOrKinematicObject()) && ObjectsMayTouch(a, b);
}

// Maps a Bullet object and child index back to a collider. An object with its own collider returns
// it for any index; for a body, an index outside the children gives null, which Collector uses as
// its end mark.
ColliderProxy* PhysicsWorld::Resolve(const btCollisionObject& object, int childIndex) const {
    if (const ColliderProxy* own = OwnProxy(object)) return const_cast<ColliderProxy*>(own);
    const BodyProxy* const body = BodyOf(object);
    if (!body || childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) return nullptr;
    return body->children[static_cast<std::size_t>(childIndex)];
}

bool PhysicsWorld::CompoundChildPair(const btCollisionShape* a, const btCollisionShape* b) {
    const auto* colliderA = static_cast<const Collider*>(a->getUserPointer());
    const auto* colliderB = static_cast<const Collider*>(b->getUserPointer());
    // Shapes that do not lead to two registered colliders are let through, as no rule applies to
    // them.
    if (!colliderA || !colliderB || !colliderA->m_proxy || !colliderB->m_proxy) return true;
    return colliderA->m_proxy->world->MayTouch(*colliderA->m_proxy, *colliderB->m_proxy);
}

}  // namespace engine::physics_detail

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/world_system.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/physics/layers.h"
#include "engine/physics/query_trigger_interaction.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class World;
namespace physics_detail {
class PhysicsWorld;
}

// The 3D physics of one world, over Bullet. Owned by its world (World::physics), made on first
// use and destroyed after every object of the world; it runs
// exactly one Bullet step of the fixed delta per physics step (no substeps, no sleeping, no
// damping), then delivers the step's trigger and collision hooks.
//
// Queries see the transforms as they are at the call (see autoSyncTransforms). A cast ignores
// every collider it starts inside of (a sphere or box: overlapping at its start). Layer masks
// select by the collider's object layer. Results of the All queries come nearest first, equal
// distances in collider creation order (instance id); OverlapSphere lists colliders in
// creation order. "Unlimited" casts reach as far as the colliders of the world extend.
class Physics final : public WorldSystem {
public:
    static constexpr float kInfinity = Mathf::Infinity;

    explicit Physics(World& world);
    ~Physics() override;
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    // The physics of World::Current().
    static Physics& Current();

    World& world() const { return m_world; }

    // World gravity (default 0, -9.81, 0). Non-finite values are refused.
    const Vector3& gravity() const { return m_gravity; }
    void SetGravity(const Vector3& gravity);
    // What QueryTriggerInteraction::UseGlobal means (default: triggers are hit).
    bool queriesHitTriggers() const { return m_queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit);
    // When on (the default), every query first brings moved objects up to date; when off,
    // only the physics step and SyncTransforms do.
    bool autoSyncTransforms() const { return m_autoSyncTransforms; }
    void SetAutoSyncTransforms(bool sync) { m_autoSyncTransforms = sync; }
    void SyncTransforms();
    // A number that changes whenever a query on the mask's layers may answer differently than
    // before: a collider there was added, removed, moved, reshaped or re-flagged (counted when
    // the change is made, before any sync), or the trigger setting changed.
    std::uint64_t LayersVersion(int layerMask) const;

    // The layer collision matrix; every pair of layers collides until told otherwise.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // A pair of colliders that never touch, until lifted or one of them is destroyed.
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;

    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                 int layerMask = Layers::kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Replaces the contents of hits; returns their number.
    int RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                   float maxDistance = kInfinity, int layerMask = Layers::kAllLayers,
                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                    float maxDistance = kInfinity, int layerMask = Layers::kAllLayers,
                    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    int SphereCastAll(const Vector3& origin, float radius, const Vector3& direction, std::vector<RaycastHit>& hits,
                      float maxDistance = kInfinity, int layerMask = Layers::kAllLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    bool BoxCast(const Vector3& center, const Vector3& halfExtents, const Vector3& direction, RaycastHit& hit,
                 const Quaternion& orientation = Quat::identity, float maxDistance = kInfinity,
                 int layerMask = Layers::kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Colliders touching or inside the sphere; replaces the contents of results.
    int OverlapSphere(const Vector3& position, float radius, std::vector<Collider*>& results,
                      int layerMask = Layers::kAllLayers, QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    void FixedStep(double fixedDelta) override;
    // The object's layer was set to another number: its colliders are filed under it.
    void OnLayerChanged(const GameObject& object);

private:
    friend class Collider;
    friend class Rigidbody;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Forget(const Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    bool HitsTriggers(QueryTriggerInteraction triggers) const;
    void SyncForQuery();
    void CastRay(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                 QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits);
    void CastSphere(const Vector3& origin, float radius, const Vector3& direction, float maxDistance, int layerMask,
                    QueryTriggerInteraction triggers, std::vector<RaycastHit>& hits);

    World& m_world;
    Vector3 m_gravity{0.0f, -9.81f, 0.0f};
    bool m_queriesHitTriggers = true;
    bool m_autoSyncTransforms = true;
    std::uint64_t m_settingChanges = 0;
    std::unique_ptr<physics_detail::PhysicsWorld> m_impl;
    std::vector<RaycastHit> m_hits;  // reused by the single-hit queries
};

}  // namespace engine

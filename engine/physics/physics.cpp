/*
 * Connects a world to its physics: it registers with the world as a system, holds the settings,
 * and passes bodies, colliders and ignore rules on to PhysicsWorld. Each fixed step simulates
 * first and calls the contact hooks afterwards. Settings take effect when they are next read, so
 * new gravity applies from the next step.
 */
#include "engine/physics/physics.h"

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Physics::Physics(World& world) : m_world(world), m_impl(std::make_unique<physics_detail::PhysicsWorld>()) {
    world.AddSystem(*this);
}

Physics::~Physics() { m_world.RemoveSystem(*this); }

Physics& Physics::Current() { return World::Current().physics(); }

void Physics::SetGravity(const Vector3& gravity) {
    if (!physics_detail::IsFinite(gravity)) {
        Log::Error("Physics: gravity must be finite");
        return;
    }
    m_gravity = gravity;
}

void Physics::SetQueriesHitTriggers(bool hit) {
    // Setting the same value again is not counted, so results cached against LayersVersion stay
    // valid.
    if (hit != m_queriesHitTriggers) ++m_settingChanges;
    m_queriesHitTriggers = hit;
}

void Physics::SyncTransforms() { m_impl->Sync(); }

// The trigger setting can alter answers on any layer, so its counter is added whatever the mask.
std::uint64_t Physics::LayersVersion(int layerMask) const { return m_impl->LayersVersion(layerMask) + m_settingChanges; }

void Physics::SyncForQuery() {
    if (m_autoSyncTransforms) m_impl->SyncMarked();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) { m_impl->IgnoreLayerCollision(layer1, layer2, ignore); }

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) const { return m_impl->GetIgnoreLayerCollision(layer1, layer2); }

void Physics::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) { m_impl->IgnoreCollision(a, b, ignore); }

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) const { return m_impl->GetIgnoreCollision(a, b); }

void Physics::FixedStep(double fixedDelta) {
    // Written as a negation so that NaN is refused along with zero and negative deltas.
    if (!(fixedDelta > 0.0)) return;
    m_impl->Step(static_cast<float>(fixedDelta), m_gravity);
    // Hooks run only after Step has returned, so their changes to the world do not land in the
    // middle of the simulation.
    m_impl->contacts().Deliver();
}

void Physics::OnLayerChanged(const GameObject& object) { m_impl->Refile(object); }

void Physics::Add(Collider& collider) { m_impl->Add(collider); }
void Physics::Remove(Collider& collider) { m_impl->Remove(collider); }
void Physics::Forget(const Collider& collider) { m_impl->Forget(collider); }
void Physics::Add(Rigidbody& body) { m_impl->Add(body); }
void Physics::Remove(Rigidbody& body) { m_impl->Remove(body); }

bool Physics::HitsTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::Collide || (triggers == QueryTriggerInteraction::UseGlobal && m_queriesHitTriggers);
}

}  // namespace engine

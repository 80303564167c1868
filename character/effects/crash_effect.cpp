/*
 * Reduces a collision, a collider or a whole object's colliders to one world box and bursts the
 * crash particles over it. The Play overloads and PlayOverColliders all end in Play(Bounds), the
 * one place that moves the effect and emits. The component itself is moved rather than copied, so
 * a second burst takes the same particle systems to the new spot.
 */
#include "character/effects/crash_effect.h"

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene_service.h"
#include "engine/math/quaternion.h"
#include "engine/math/bounds.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

void CrashEffect::Describe(engine::TypeBuilder<CrashEffect>& type) {
    type.Field("particlesList", &CrashEffect::particlesList);
}

CrashEffect* CrashEffect::instance() { return engine::SceneService<CrashEffect>::Find(); }

void CrashEffect::Play(const engine::Collider& collider) { Play(collider.bounds()); }

void CrashEffect::Play(const engine::Collision& collision) {
    if (const engine::Collider* const collider = collision.collider.Get()) Play(*collider);
}

void CrashEffect::PlayOverColliders(const engine::GameObject& object) {
    std::vector<engine::Collider*> colliders;
    object.GetComponentsInChildren(colliders);
    // Empty until the first collider, so the union starts from a real box; a default box would
    // drag its own position into the result.
    std::optional<engine::Bounds> bounds;
    for (const engine::Collider* const collider : colliders) {
        if (bounds) {
            bounds->Encapsulate(collider->bounds());
        } else {
            bounds = collider->bounds();
        }
    }
    if (bounds) Play(*bounds);
}

void CrashEffect::Play(const engine::Bounds& bounds) {
    transform().SetPosition(bounds.center);
    transform().SetRotation(engine::Quat::Euler(m_rotation));
    const engine::Vector3 size = bounds.size();
    // The systems' objects stand in for their emission shapes: scaled to the bounds.
    for (const engine::Ref<engine::ParticleSystem>& system : particlesList) {
        engine::ParticleSystem* const particles = system.Get();
        if (!particles) continue;
        particles->transform().SetLocalScale(size);
        // Bigger obstacles get more particles: a box of 2 x 1.5 x 3 sums to 6.5 and emits 6, while
        // a sum below 1 asks for none.
        particles->Emit(static_cast<int>(size.x + size.y + size.z));
    }
}

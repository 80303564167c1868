/*
 * Instantiates a prefab on state entry and parents it under the animator's transform, posed either
 * in the parent's space or in world space. The tracked instance is then handed to RetireInstance
 * on entry, on exit or not at all, depending on the flags.
 */
#include "character/behaviours/animator_object_instancing.h"

#include "character/behaviours/instance_retirement.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"

namespace ZK {

void AnimatorObjectInstancing::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const engine::GameObject* const prefab = m_prefab.Get();
    if (!prefab) return;
    engine::World& world = animator.gameObject().world();
    engine::Transform& owner = animator.transform();
    engine::GameObject* const made = world.Instantiate(*prefab);
    engine::Transform& placed = made->transform();
    const engine::Quaternion rotation = engine::Quat::Euler(m_rotation);
    if (m_useLocal) {
        placed.SetParent(&owner, false);
        placed.SetLocalPosition(m_position);
        placed.SetLocalRotation(rotation);
        placed.SetLocalScale(m_scale);
    } else {
        placed.SetPositionAndRotation(m_position, rotation);
        placed.SetLocalScale(m_scale);
        // Parented only after posing, with the world pose kept, so the values above count as world
        // space; parenting first would make the scale relative to the owner.
        placed.SetParent(&owner, true);
    }
    instance = made;
    if (destroyOnEnter) Retire();
}

void AnimatorObjectInstancing::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (destroyOnExit) Retire();
}

void AnimatorObjectInstancing::Retire() {
    engine::GameObject* const made = instance.Get();
    // Cleared before retiring, so with both flags set the exit call finds null and does not retire
    // the same object twice.
    instance = nullptr;
    if (made) RetireInstance(*made, destroyDelay, destroyTime);
}

}  // namespace ZK

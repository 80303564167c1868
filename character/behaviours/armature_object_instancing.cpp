/*
 * Instantiates a prefab under a humanoid bone, with the placement shared by both behaviours
 * through BonePlacement. They differ in how the instance ends: the object version destroys it
 * outright on exit, while the particle version passes it to RetireInstance with its two times.
 */
#include "character/behaviours/armature_object_instancing.h"

#include "character/behaviours/instance_retirement.h"
#include "engine/animation/animator.h"
#include "engine/core/world.h"
#include "engine/math/quaternion.h"

namespace ZK {

engine::GameObject* BonePlacement::Instantiate(engine::Animator& animator) const {
    const engine::GameObject* const prefab = m_prefab.Get();
    if (!prefab) return nullptr;
    // Parented at creation, so the pose set below is relative to the bone; without a bone it is in
    // effect a world pose.
    engine::GameObject* const made = animator.gameObject().world().Instantiate(*prefab, animator.GetBoneTransform(m_bone));
    engine::Transform& placed = made->transform();
    placed.SetLocalPosition(m_localPosition);
    placed.SetLocalRotation(engine::Quat::Euler(m_localRotation));
    placed.SetLocalScale(m_localScale);
    return made;
}

void ArmatureObjectInstancing::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Without a prefab this stores null, so exit has nothing to destroy.
    instance = Instantiate(animator);
}

void ArmatureObjectInstancing::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!m_destroyOnExit) return;
    if (engine::GameObject* const made = instance.Get()) animator.gameObject().world().Destroy(made);
}

void ArmatureParticlesInstancing::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    instance = Instantiate(animator);
    if (destroyOnEnter) Retire();
}

void ArmatureParticlesInstancing::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (destroyOnExit) Retire();
}

void ArmatureParticlesInstancing::Retire() {
    engine::GameObject* const made = instance.Get();
    // Forgotten before it is retired, so an exit that follows a retirement on entry finds null and
    // does not start a second one.
    instance = nullptr;
    if (made) RetireInstance(*made, destroyDelay, destroyTime);
}

}  // namespace ZK

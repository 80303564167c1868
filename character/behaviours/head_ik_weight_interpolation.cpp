/*
 * Entry caches the head-look component, so exit unlocks the same one that entry locked; an object
 * without the component is left alone.
 */
#include "character/behaviours/head_ik_weight_interpolation.h"

#include "character/ik/character_ik_head_look.h"
#include "engine/animation/animator.h"

namespace ZK {

void HeadIKWeightInterpolation::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    m_ik = animator.GetComponent<CharacterIKHeadLook>();
    CharacterIKHeadLook* const ik = m_ik.Get();
    if (!ik) return;
    ik->LerpWeight(m_targetWeight, m_interpolationDuration);
    // Locked only after the blend is requested, because the lock would refuse this blend as well.
    ik->SetLockNewIntepolation(true);
}

void HeadIKWeightInterpolation::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
    if (CharacterIKHeadLook* const ik = m_ik.Get()) ik->SetLockNewIntepolation(false);
}

}  // namespace ZK

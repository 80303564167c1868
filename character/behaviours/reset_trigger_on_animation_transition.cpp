/*
 * Clears one animator trigger, found by its hash, in the state callback that m_transition selects.
 * A trigger still pending at that moment is dropped, so it cannot start a later transition.
 */
#include "character/behaviours/reset_trigger_on_animation_transition.h"

#include "engine/animation/animator.h"

void ResetTriggerOnAnimationTransition::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (m_transition == TransitionState::Enter) Reset(animator);
}

void ResetTriggerOnAnimationTransition::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (m_transition == TransitionState::Exit) Reset(animator);
}

void ResetTriggerOnAnimationTransition::Reset(engine::Animator& animator) const { animator.ResetTrigger(m_parameterHash); }

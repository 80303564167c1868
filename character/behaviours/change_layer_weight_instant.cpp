/*
 * Writes a fixed layer weight on either entry or exit, as m_transition selects, with both paths
 * going through the same check in Apply.
 */
#include "character/behaviours/change_layer_weight_instant.h"

#include "engine/animation/animator.h"

void ChangeLayerWeightInstant::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (m_transition == TransitionState::Enter) Apply(animator);
}

void ChangeLayerWeightInstant::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (m_transition == TransitionState::Exit) Apply(animator);
}

void ChangeLayerWeightInstant::Apply(engine::Animator& animator) const {
    const int dependency = animator.GetLayerIndex(m_dependLayerId);
    // A negative index skips this test. With a minimum of 0.5, a weight of 0.25 blocks the change
    // and exactly 0.5 lets it through.
    if (dependency >= 0 && animator.GetLayerWeight(dependency) < m_requiredMinWeight) return;
    const int layer = animator.GetLayerIndex(m_layerId);
    if (layer >= 0) animator.SetLayerWeight(layer, m_weight);
}

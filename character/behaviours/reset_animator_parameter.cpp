/*
 * Writes default values back into chosen animator parameters. Both state callbacks can lead to
 * ResetParameter, and m_state decides which one of them acts.
 */
#include "character/behaviours/reset_animator_parameter.h"

#include <cmath>

#include "engine/animation/animator.h"

void ResetAnimatorParameter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (m_state == AnimationState::Enter) ResetParameter(animator);
}

void ResetAnimatorParameter::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (m_state == AnimationState::Exit) ResetParameter(animator);
}

void ResetAnimatorParameter::ResetParameter(engine::Animator& animator) {
    for (const engine::AnimatorParameter& parameter : animator.parameters()) {
        // The outer loop supplies type and default, the inner one the wanted hashes: a hash the
        // animator lacks matches nothing, and a repeated one writes the same value again.
        for (const int hash : m_parameterHashes) {
            if (hash != parameter.nameHash) continue;
            switch (parameter.type) {
                case engine::AnimatorParameterType::Float: animator.SetFloat(hash, parameter.defaultValue); break;
                case engine::AnimatorParameterType::Int:
                    // The default is a float, so it is rounded, not cut: 2.6 gives 3, where a
                    // plain cast would give 2.
                    animator.SetInteger(hash, static_cast<int>(std::lround(parameter.defaultValue)));
                    break;
                case engine::AnimatorParameterType::Bool: animator.SetBool(hash, parameter.defaultValue != 0.0f); break;
                case engine::AnimatorParameterType::Trigger: break;
            }
        }
    }
}

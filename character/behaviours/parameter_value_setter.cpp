/*
 * Looks up the parameter's type on entry, then writes the matching fixed value at the moments the
 * bitmask selects. The type must be known before the first write, so the lookup comes first even
 * when entry itself writes nothing.
 */
#include "character/behaviours/parameter_value_setter.h"

#include "engine/animation/animator.h"

void ParameterValueSetter::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // Int is the fallback when no parameter has the hash, and it clears the type left by an
    // earlier entry.
    m_parameterType = engine::AnimatorParameterType::Int;
    for (const engine::AnimatorParameter& parameter : animator.parameters()) {
        if (parameter.nameHash == m_parameterHash) m_parameterType = parameter.type;
    }
    if ((m_stateBitmask & kEnterAndExit) != 0) Write(animator);
}

void ParameterValueSetter::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if ((m_stateBitmask & kUpdate) != 0) Write(animator);
}

void ParameterValueSetter::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // A mask of 3 writes on entry, on each step and on exit; 2 writes on steps only; 0 writes here
    // only.
    if ((m_stateBitmask & kEnterAndExit) != 0 || m_stateBitmask == 0) Write(animator);
}

void ParameterValueSetter::Write(engine::Animator& animator) const {
    switch (m_parameterType) {
        case engine::AnimatorParameterType::Float: animator.SetFloat(m_parameterHash, m_floatValue); break;
        case engine::AnimatorParameterType::Int: animator.SetInteger(m_parameterHash, m_integerValue); break;
        case engine::AnimatorParameterType::Bool: animator.SetBool(m_parameterHash, m_boolValue); break;
        case engine::AnimatorParameterType::Trigger: animator.SetTrigger(m_parameterHash); break;
    }
}

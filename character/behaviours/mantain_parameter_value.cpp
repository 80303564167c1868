/*
 * Reads a parameter once on entry and writes that value back on each update and on exit, so
 * changes made meanwhile do not last. The type found on entry picks the getter, and the same type
 * later picks the setter. All types share one optional float, and an empty one turns the writes
 * off.
 */
#include "character/behaviours/mantain_parameter_value.h"

#include <algorithm>

#include "engine/animation/animator.h"

void MantainParameterValue::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    const auto& parameters = animator.parameters();
    const auto found = std::find_if(parameters.begin(), parameters.end(),
                                    [this](const engine::AnimatorParameter& p) { return p.nameHash == m_parameterHash; });
    // Replaced only on a match, so an earlier entry's type survives a failed lookup; the value
    // itself is read anew.
    if (found != parameters.end()) m_parameter = *found;
    // Cleared first, or a trigger or a missing parameter would leave the previous entry's value to
    // be written.
    m_value.reset();
    if (!m_parameter) return;
    switch (m_parameter->type) {
        case engine::AnimatorParameterType::Float: m_value = animator.GetFloat(m_parameterHash); break;
        // An int is held as a float, which is exact for whole numbers up to 16,777,216.
        case engine::AnimatorParameterType::Int: m_value = static_cast<float>(animator.GetInteger(m_parameterHash)); break;
        case engine::AnimatorParameterType::Bool: m_value = animator.GetBool(m_parameterHash) ? 1.0f : 0.0f; break;
        case engine::AnimatorParameterType::Trigger: break;
    }
}

void MantainParameterValue::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) { Write(animator); }

void MantainParameterValue::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) { Write(animator); }

void MantainParameterValue::Write(engine::Animator& animator) const {
    if (!m_parameter || !m_value) return;
    switch (m_parameter->type) {
        case engine::AnimatorParameterType::Float: animator.SetFloat(m_parameterHash, *m_value); break;
        case engine::AnimatorParameterType::Int: animator.SetInteger(m_parameterHash, static_cast<int>(*m_value)); break;
        case engine::AnimatorParameterType::Bool: animator.SetBool(m_parameterHash, *m_value != 0.0f); break;
        case engine::AnimatorParameterType::Trigger: break;
    }
}

/*
 * Ties the clearing of one trigger to one end of a state's run. DescribeRecord exposes the chosen
 * end and the trigger's hash as named fields; the engine callbacks test the first, and Reset uses
 * the second.
 */
#pragma once

#include <string_view>

#include "character/behaviours/transition_state.h"
#include "engine/animation/state_machine_behaviour.h"

// Clears a trigger as its state is entered or left.
class ResetTriggerOnAnimationTransition : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "ResetTriggerOnAnimationTransition"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_transition", &ResetTriggerOnAnimationTransition::m_transition)
            .Field("m_parameterHash", &ResetTriggerOnAnimationTransition::m_parameterHash);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    // Const because only the animator passed in changes; the behaviour keeps no record of having
    // acted.
    void Reset(engine::Animator& animator) const;

    TransitionState m_transition = TransitionState::Enter;
    int m_parameterHash = 0;
};

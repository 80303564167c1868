/*
 * Resets animator parameters by hash at one end of a state. The engine calls OnStateEnter and
 * OnStateExit, and the one that matches m_state calls ResetParameter, which looks for the hashes
 * in m_parameterHashes.
 */
#pragma once

#include <string_view>
#include <vector>

#include "character/behaviours/transition_state.h"
#include "engine/animation/state_machine_behaviour.h"

// Puts the listed parameters back to their defaults as its state is entered or left;
// triggers are left alone.
class ResetAnimatorParameter : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "ResetAnimatorParameter"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_state", &ResetAnimatorParameter::m_state)
            .Field("m_parameterHashes", &ResetAnimatorParameter::m_parameterHashes);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    // Virtual, so a subclass can change how values are reset and still keep the enter or exit
    // choice.
    virtual void ResetParameter(engine::Animator& animator);

    AnimationState m_state = AnimationState::Enter;
    // Compared with each animator parameter's nameHash; an empty list resets nothing.
    std::vector<int> m_parameterHashes;
};

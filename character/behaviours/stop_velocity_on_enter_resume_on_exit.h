/*
 * Pairs a movement stop on state entry with a start on exit. The class has no fields, so
 * DescribeRecord lists nothing and no earlier movement state is carried from entry to exit.
 */
#pragma once

#include <string_view>

#include "engine/animation/state_machine_behaviour.h"

// The runner stands still while its state runs.
class StopVelocityOnEnterResumeOnExit : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "StopVelocityOnEnterResumeOnExit"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B&) {}

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
};

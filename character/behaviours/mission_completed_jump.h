/*
 * Declares a behaviour that acts on state entry alone, with a fixed distance and speed, so its
 * record has no fields.
 */
#pragma once

#include <string_view>

#include "engine/animation/state_machine_behaviour.h"

// On entry the runner rises 20 units at 20 units a second.
class MissionCompletedJump : public engine::StateMachineBehaviour {
public:
    // At this distance and speed the rise takes 20 / 20 = 1 second.
    static constexpr float kAmount = 20.0f;
    static constexpr float kSpeed = 20.0f;

    static constexpr std::string_view StaticTypeName() { return "MissionCompletedJump"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B&) {}

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
};

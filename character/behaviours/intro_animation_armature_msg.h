#pragma once

#include <string_view>

#include "engine/animation/state_machine_behaviour.h"

namespace ZK {

// On the intro state: tells the armature on the animator's object that the intro has ended.
class IntroAnimationArmatureMsg : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "IntroAnimationArmatureMsg"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B&) {}

    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
};

}  // namespace ZK

#pragma once

#include <string_view>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/object.h"

namespace ZK {

class CharacterIKHeadLook;

// Blends the head-look weight of the animator's object when its state is entered, and refuses
// other blends until the state is left.
class HeadIKWeightInterpolation : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "HeadIKWeightInterpolation"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_interpolationDuration", &HeadIKWeightInterpolation::m_interpolationDuration)
            .Field("m_targetWeight", &HeadIKWeightInterpolation::m_targetWeight);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    float m_interpolationDuration = 0.0f;
    float m_targetWeight = 0.0f;

private:
    engine::Ref<CharacterIKHeadLook> m_ik;
};

}  // namespace ZK

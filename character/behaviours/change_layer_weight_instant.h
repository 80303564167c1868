#pragma once

#include <string>
#include <string_view>

#include "character/behaviours/transition_state.h"
#include "engine/animation/state_machine_behaviour.h"

// Sets the weight of a layer at once as its state is entered or left, unless the layer it
// depends on weighs less than `m_requiredMinWeight`. Layers that do not exist impose or take
// nothing.
class ChangeLayerWeightInstant : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "ChangeLayerWeightInstant"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_transition", &ChangeLayerWeightInstant::m_transition)
            .Field("m_layerId", &ChangeLayerWeightInstant::m_layerId)
            .Field("m_weight", &ChangeLayerWeightInstant::m_weight)
            .Field("m_dependLayerId", &ChangeLayerWeightInstant::m_dependLayerId)
            .Field("m_requiredMinWeight", &ChangeLayerWeightInstant::m_requiredMinWeight);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void Apply(engine::Animator& animator) const;

    TransitionState m_transition = TransitionState::Enter;
    std::string m_layerId;
    float m_weight = 0.0f;
    std::string m_dependLayerId;
    float m_requiredMinWeight = 0.0f;
};

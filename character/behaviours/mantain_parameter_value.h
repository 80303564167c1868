#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_machine_behaviour.h"

// Holds a parameter at the value it had when the state was entered, writing it back on every
// step and on exit. A trigger holds nothing; a parameter not found falls back to the one
// remembered from an earlier entry.
class MantainParameterValue : public engine::StateMachineBehaviour {
public:
    static constexpr std::string_view StaticTypeName() { return "MantainParameterValue"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_parameterHash", &MantainParameterValue::m_parameterHash);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    int m_parameterHash = 0;
    std::optional<engine::AnimatorParameter> m_parameter;
    std::optional<float> m_value;  // a bool is 0 or 1

private:
    void Write(engine::Animator& animator) const;
};

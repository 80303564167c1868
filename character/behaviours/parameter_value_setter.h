#pragma once

#include <string_view>

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_machine_behaviour.h"

// Writes a fixed value to a parameter of whatever type it has: with bit value 1 of
// `m_stateBitmask` on entry and on exit, with bit value 2 on every step, with no bit on exit
// alone.
class ParameterValueSetter : public engine::StateMachineBehaviour {
public:
    static constexpr int kEnterAndExit = 1;
    static constexpr int kUpdate = 2;

    static constexpr std::string_view StaticTypeName() { return "ParameterValueSetter"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_parameterHash", &ParameterValueSetter::m_parameterHash)
            .Field("m_stateBitmask", &ParameterValueSetter::m_stateBitmask)
            .Field("m_integerValue", &ParameterValueSetter::m_integerValue)
            .Field("m_boolValue", &ParameterValueSetter::m_boolValue)
            .Field("m_floatValue", &ParameterValueSetter::m_floatValue);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    int m_parameterHash = 0;
    int m_stateBitmask = 0;
    int m_integerValue = 0;
    bool m_boolValue = false;
    float m_floatValue = 0.0f;
    engine::AnimatorParameterType m_parameterType = engine::AnimatorParameterType::Int;

private:
    void Write(engine::Animator& animator) const;
};

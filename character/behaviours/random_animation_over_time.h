#pragma once

#include <string_view>

#include "character/behaviours/instant_random_animation.h"

// While its state runs, switches to a random value every `m_switchFrequency` seconds, only
// while its layer weighs above 0 or the animator has a single layer; entering writes
// `m_unusedParameterValue`.
class RandomAnimationOverTime : public InstantRandomAnimation {
public:
    static constexpr std::string_view StaticTypeName() { return "RandomAnimationOverTime"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_fromRandomValue", &RandomAnimationOverTime::m_fromRandomValue)
            .Field("m_toRandomValue", &RandomAnimationOverTime::m_toRandomValue)
            .Field("m_parameterHash", &RandomAnimationOverTime::m_parameterHash)
            .Field("m_switchFrequency", &RandomAnimationOverTime::m_switchFrequency)
            .Field("m_unusedParameterValue", &RandomAnimationOverTime::m_unusedParameterValue);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    float m_switchFrequency = 0.0f;
    float m_timer = 0.0f;
    int m_unusedParameterValue = 0;
};

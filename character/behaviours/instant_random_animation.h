/*
 * Lets an animator state pick a varied value for one int parameter. The range and the parameter
 * hash are recorded settings, while the last value is run-time state. Drawing and writing are
 * separate methods, so a derived behaviour can write a value of its own or ask for a new draw at
 * its own times.
 */
#pragma once

#include <string_view>

#include "engine/animation/state_machine_behaviour.h"

// On entry writes a random int in [from, to) to a parameter, redrawn (four draws at most)
// while it repeats the last value written.
class InstantRandomAnimation : public engine::StateMachineBehaviour {
public:
    // The bound ends the redraw when the range has one value: from 2 to 3 can only give 2.
    static constexpr int kMaxDraws = 4;

    static constexpr std::string_view StaticTypeName() { return "InstantRandomAnimation"; }
    std::string_view TypeName() const override { return StaticTypeName(); }
    template <class B>
    static void DescribeRecord(B& record) {
        record.Field("m_fromRandomValue", &InstantRandomAnimation::m_fromRandomValue)
            .Field("m_toRandomValue", &InstantRandomAnimation::m_toRandomValue)
            .Field("m_parameterHash", &InstantRandomAnimation::m_parameterHash);
    }

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    void SwitchToRandomIdle(engine::Animator& animator);
    void SetParameterValue(engine::Animator& animator, int value) const;

    int fromRandomValue() const { return m_fromRandomValue; }
    void SetFromRandomValue(int value) { m_fromRandomValue = value; }
    int toRandomValue() const { return m_toRandomValue; }
    void SetToRandomValue(int value) { m_toRandomValue = value; }

    int m_fromRandomValue = 0;
    int m_toRandomValue = 0;
    int m_parameterHash = 0;
    // Left out of DescribeRecord, unlike the three settings above.
    int m_lastRandom = 0;
};

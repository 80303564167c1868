/*
 * Carries one number from a pickup to DistanceMultiplierHandler, which sets it as the distance
 * counter's ratio.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// The distance ratio a distance-multiplier pickup gives.
class DistanceMultiplier : public engine::Component {
    ENGINE_COMPONENT(DistanceMultiplier)
public:
    static void Describe(engine::TypeBuilder<DistanceMultiplier>& type) {
        type.Field("m_multiplierValue", &DistanceMultiplier::m_multiplierValue);
    }

    float multiplierValue() const { return m_multiplierValue; }
    void SetMultiplierValue(float value) { m_multiplierValue = value; }

private:
    // Replaces the counter's ratio rather than scaling it: 2 means a ratio of 2.
    float m_multiplierValue = 0.0f;
};

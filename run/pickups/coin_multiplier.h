/*
 * Carries a pickup's factor, 2 unless set otherwise, which CoinMultiplierHandler reads on
 * collection and passes to the runner's CoinHandler.
 */
#pragma once

#include "engine/core/component.h"
#include "engine/core/type_registry.h"

// The coin multiplier a coin-multiplier pickup gives.
class CoinMultiplier : public engine::Component {
    ENGINE_COMPONENT(CoinMultiplier)
public:
    static void Describe(engine::TypeBuilder<CoinMultiplier>& type) {
        type.Field("m_multiplierValue", &CoinMultiplier::m_multiplierValue);
    }

    float multiplierValue() const { return m_multiplierValue; }
    void SetMultiplierValue(float value) { m_multiplierValue = value; }

private:
    float m_multiplierValue = 2.0f;
};

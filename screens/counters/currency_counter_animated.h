#pragma once

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/routine.h"
#include "screens/counters/currency_counter.h"

// A currency counter that counts up or down to a new stock over `timeSum` seconds of game time.
class CurrencyCounterAnimated : public CurrencyCounter {
    ENGINE_COMPONENT(CurrencyCounterAnimated)
public:
    static void Describe(engine::TypeBuilder<CurrencyCounterAnimated>& type);

    // With auto-update on, a changed stock of its currency plays the clip and counts from the
    // old number to the new one; with it off, changes are ignored.
    void UpdateCurrency(ZK::Store::TovoCurrency* currency) override;

    // Counts from `laststock` to `currentStock`; the first step runs at once.
    engine::Coroutine PlayAnimation(float laststock, float currentStock);
    // Sets the stock and shows it through a count to itself.
    engine::Coroutine PlayAnimation(int currentStock);

    float timeSum() const { return m_timeSum; }
    void SetTimeSum(float seconds) { m_timeSum = seconds; }

private:
    engine::Routine Count(float last, float current);

    float m_timeSum = 1.0f;
    bool m_autoUpdate = true;
    engine::Ref<engine::Animation> anim;
    std::string m_animName;
};

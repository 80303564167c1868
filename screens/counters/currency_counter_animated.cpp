/*
 * Adds a running count to the plain currency counter. UpdateCurrency lets the base class store the
 * new stock, then starts the clip and a coroutine that moves the text from the old number to the
 * new one. The stock itself changes at once; only the text lags behind.
 */
#include "screens/counters/currency_counter_animated.h"

#include <algorithm>

#include "economy/products/tovo_currency.h"
#include "engine/core/time.h"
#include "gui/widgets/counter_text.h"
#include "gui/widgets/elapsed_ratio.h"

void CurrencyCounterAnimated::Describe(engine::TypeBuilder<CurrencyCounterAnimated>& type) {
    type.Base<CurrencyCounter>()
        .Field("m_timeSum", &CurrencyCounterAnimated::m_timeSum)
        .Field("m_autoUpdate", &CurrencyCounterAnimated::m_autoUpdate)
        .Field("anim", &CurrencyCounterAnimated::anim)
        .Field("m_animName", &CurrencyCounterAnimated::m_animName);
}

void CurrencyCounterAnimated::UpdateCurrency(ZK::Store::TovoCurrency* const currency) {
    if (!m_autoUpdate) return;
    // The old stock must be saved first, because the base call overwrites m_stock and the count
    // needs both ends.
    const int last = m_stock;
    CurrencyCounter::UpdateCurrency(currency);
    if (!IsMine(currency) || m_stock == last) return;
    if (engine::Animation* const animation = anim.Get()) animation->Play(m_animName);
    PlayAnimation(static_cast<float>(last), static_cast<float>(m_stock));
}

engine::Coroutine CurrencyCounterAnimated::PlayAnimation(const float laststock, const float currentStock) {
    return StartCoroutine(Count(laststock, currentStock));
}

engine::Coroutine CurrencyCounterAnimated::PlayAnimation(const int currentStock) {
    m_stock = currentStock;
    const float stock = static_cast<float>(currentStock);
    // With equal ends every frame writes the same number, yet the coroutine still runs for the
    // full time, so a caller can wait on it.
    return PlayAnimation(stock, stock);
}

engine::Routine CurrencyCounterAnimated::Count(const float last, const float current) {
    double elapsed = 0.0;
    while (true) {
        elapsed += engine::Time::state().deltaTime;
        const float ratio = ElapsedRatio(elapsed, m_timeSum);
        if (engine::ui::Text* const label = text()) {
            // Going from 100 to 200, a ratio of 0.25 shows 125. A falling stock works the same way
            // with a negative difference.
            label->text = CounterText::Whole(last + (current - last) * std::max(ratio, 0.0f));
        }
        co_await engine::WaitForNextFrame();
        // The ratio is tested after the wait, so the final number stays up for a frame before the
        // coroutine ends.
        if (ratio >= 1.0f) co_return;
    }
}

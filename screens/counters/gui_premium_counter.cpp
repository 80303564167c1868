/*
 * Slides a premium coin counter in when that currency's stock changes and out again after a pause.
 * Start finds the animation and subscribes; OnCurrencyChanged filters the events and launches
 * ShowAndHide, which plays the show clip, waits and plays the hide clip.
 */
#include "screens/counters/gui_premium_counter.h"

#include "economy/products/tovo_currency.h"
#include "engine/core/time.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "screens/counters/counter_texts.h"

void GUIPremiumCounter::Start() {
    m_animation = GetComponent<engine::Animation>();
    m_started = true;
    Listen(true);
}

void GUIPremiumCounter::OnEnable() {
    // Before the start the subscription waits for Start; afterwards every enable renews it.
    if (m_started) Listen(true);
}

void GUIPremiumCounter::OnDisable() { Listen(false); }

void GUIPremiumCounter::OnCurrencyChanged(ZK::Store::TovoCurrency* const currency) {
    if (!currency || currency->type() != CurrencyType::premiumCoin) return;
    const engine::Animation* const animation = m_animation.Get();
    // A change that arrives while a clip is playing starts nothing new.
    if (!animation || animation->isPlaying()) return;
    StartCoroutine(ShowAndHide());
}

engine::Routine GUIPremiumCounter::ShowAndHide() {
    m_animation->Play(CounterTexts::kShowPremiumCounter);
    while (m_animation && m_animation->isPlaying()) co_await engine::WaitForNextFrame();
    // The hold begins only after the show clip has finished and is measured in game time. At least
    // one frame passes even when timeToHide is 0.
    double shown = 0.0;
    while (shown <= timeToHide) {
        co_await engine::WaitForNextFrame();
        shown += engine::Time::state().deltaTime;
    }
    // The animation is fetched again, since it may have gone during the wait.
    if (engine::Animation* const animation = m_animation.Get()) animation->Play(CounterTexts::kHidePremiumCounter);
}

void GUIPremiumCounter::Listen(const bool listen) {
    // Start and OnEnable can both ask to listen, and this check keeps that to a single
    // subscription.
    if (listen == m_listening) return;
    m_listening = listen;
    const auto handler = Callback<ZK::Store::TovoCurrency*>::Bind<&GUIPremiumCounter::OnCurrencyChanged>(this);
    Messenger::SetListening(listen, TovoEvent::InventoryEvents::CurrencyStockChanged, handler);
}

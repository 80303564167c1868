/*
 * Keeps a text in step with the run's coin value. Start subscribes and then draws the current
 * value once, and from there on each CoinValueUpdated event brings the next one.
 */
#include "screens/counters/coins_counter.h"

#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/widgets/counter_text.h"
#include "run/rules/game_rules.h"

namespace {

// Adding and removing both build their callback here, so the two name the same method and object.
Callback<float> Handler(CoinsCounter* counter) {
    return Callback<float>::Bind<&CoinsCounter::OnCoinValueUpdated>(counter);
}

}  // namespace

void CoinsCounter::Awake() {
    if (!m_text) m_text = GetComponent<engine::ui::Text>();
}

void CoinsCounter::Start() {
    Messenger::AddListener(TovoEvent::GameDataEvents::CoinValueUpdated, Handler(this));
    m_listening = true;
    // The event reports only later changes, so the first value is fetched directly; with no
    // current run the text stays as it is.
    if (const GameRules* const rules = GameRules::current()) OnCoinValueUpdated(rules->coinValue());
}

void CoinsCounter::OnDestroy() {
    if (m_listening) Messenger::RemoveListener(TovoEvent::GameDataEvents::CoinValueUpdated, Handler(this));
}

void CoinsCounter::OnCoinValueUpdated(const float coins) const {
    if (engine::ui::Text* const text = m_text.Get()) text->text = CounterText::Whole(coins);
}

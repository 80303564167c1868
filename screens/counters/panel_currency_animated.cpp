/*
 * Plays a show, count and hide sequence whenever the stock of one currency changes. The change
 * handler stores the new stock and starts Show unless one is running; Show then waits for each
 * clip, pause and count in turn. m_isShowing links the two: it is set before the coroutine starts
 * and cleared at its end, or by OnEnable after an interrupted show.
 */
#include "screens/counters/panel_currency_animated.h"

#include <cstdint>

#include "economy/products/tovo_currency.h"
#include "engine/animation/animation_state.h"
#include "engine/core/game_object.h"
#include "foundation/events/callback.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "gui/widgets/animation_extensions.h"
#include "platform/remote_config/remote_value.h"
#include "screens/counters/currency_counter_animated.h"

void PanelCurrencyAnimated::Describe(engine::TypeBuilder<PanelCurrencyAnimated>& type) {
    type.Field("m_currencyType", &PanelCurrencyAnimated::m_currencyType)
        .Field("m_animation", &PanelCurrencyAnimated::m_animation)
        .Field("m_showName", &PanelCurrencyAnimated::m_showName)
        .Field("m_hideName", &PanelCurrencyAnimated::m_hideName)
        .Field("m_timeBeforeToSum", &PanelCurrencyAnimated::m_timeBeforeToSum)
        .Field("m_timeToSum", &PanelCurrencyAnimated::m_timeToSum)
        .Field("m_timeAfterToSum", &PanelCurrencyAnimated::m_timeAfterToSum)
        .Field("m_currencyCounterAnimated", &PanelCurrencyAnimated::m_currencyCounterAnimated);
}

void PanelCurrencyAnimated::Start() { Listen(true); }

void PanelCurrencyAnimated::OnEnable() {
    // A flag still set here means that the object was switched off during a show. It is cleared
    // before the clip lookup, so a missing hide clip cannot block later shows.
    if (!m_isShowing) return;
    m_isShowing = false;
    engine::Animation* const animation = m_animation.Get();
    engine::AnimationState* const hide = animation ? animation->GetState(m_hideName) : nullptr;
    if (!hide) return;
    animation->Play(m_hideName);
    // Jumping to the clip's end and sampling it puts the panel in its hidden pose without a
    // visible slide.
    hide->time = hide->length();
    animation->Sample(*hide);
}

void PanelCurrencyAnimated::OnDestroy() { Listen(false); }

void PanelCurrencyAnimated::OnCurrencyChanged(ZK::Store::TovoCurrency* const currency) {
    // Listening lasts from Start to OnDestroy, so changes also arrive while the object is switched
    // off.
    if (!currency || currency->type() != m_currencyType || !gameObject().activeInHierarchy()) return;
    // Stored before the check below, so a running Show can still pick up the newer value.
    m_currentStock = currency->stock();
    if (m_isShowing) return;
    m_isShowing = true;
    if (CurrencyCounterAnimated* const counter = m_currencyCounterAnimated.Get()) counter->SetTimeSum(m_timeToSum);
    StartCoroutine(Show());
}

engine::Routine PanelCurrencyAnimated::Show() {
    co_await AnimationExtensions::Play(m_animation, m_showName, false, nullptr);
    if (m_timeBeforeToSum > 0.0f) co_await engine::WaitForSeconds(m_timeBeforeToSum);
    if (CurrencyCounterAnimated* const counter = m_currencyCounterAnimated.Get()) {
        // The stock is read only now: a change from 100 to 150 during the show clip makes the
        // count end at 150.
        co_await counter->PlayAnimation(platform::TruncateSaturated<std::int32_t>(m_currentStock));
    }
    if (m_timeAfterToSum > 0.0f) co_await engine::WaitForSeconds(m_timeAfterToSum);
    co_await AnimationExtensions::Play(m_animation, m_hideName, false, nullptr);
    m_isShowing = false;
}

void PanelCurrencyAnimated::Listen(const bool listen) {
    // Repeated calls with the same value do nothing, so the handler is not added twice.
    if (listen == m_listening) return;
    m_listening = listen;
    const auto handler = Callback<ZK::Store::TovoCurrency*>::Bind<&PanelCurrencyAnimated::OnCurrencyChanged>(this);
    Messenger::SetListening(listen, TovoEvent::InventoryEvents::CurrencyStockChanged, handler);
}

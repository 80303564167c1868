/*
 * Keeps an objective's quantity by two routes: AddQuantity adds steps, SetQuantity takes running
 * totals. The AddOne and int overloads end in the float versions, so the freeze test and the
 * update callback sit there. The bonus events switch the freeze, and the offset fields let the
 * first running total after a bonus continue from the frozen value.
 */
#include "run/rules/objectives/objective_counter.h"

#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

void ObjectiveCounter::Describe(engine::TypeBuilder<ObjectiveCounter>& type) {
    type.Field("m_description", &ObjectiveCounter::m_description);
    DescribeOperations(type);
}

void ObjectiveCounter::Awake() { SubscribeBonus(true); }

void ObjectiveCounter::OnDestroy() { SubscribeBonus(false); }

void ObjectiveCounter::SubscribeBonus(const bool add) {
    // Bound to the virtual operations, so the most derived override runs.
    const auto enter = Callback<>::Bind<&ObjectiveCounter::OnEnterBonus>(this);
    const auto exit = Callback<>::Bind<&ObjectiveCounter::OnExitBonus>(this);
    Messenger::SetListening(add, TovoEvent::BonusEvents::EnterBonus, enter);
    Messenger::SetListening(add, TovoEvent::BonusEvents::ExitBonus, exit);
}

void ObjectiveCounter::QuantityChanged() const {
    if (m_onQuantityUpdated) (*m_onQuantityUpdated)();
}

void ObjectiveCounter::OnEnterBonus() {
    _DisableCounter = true;
    // The last total reported before the bonus is the mark for the correction; -1 means no
    // correction is due.
    m_LastQuantityToCheckOffset = m_QuantityWithoutOffset;
}

void ObjectiveCounter::OnExitBonus() { _DisableCounter = false; }

void ObjectiveCounter::AddQuantity(const float value) {
    if (_DisableCounter) return;
    m_currentQuantity += value;
    QuantityChanged();
}

void ObjectiveCounter::SetQuantity(const float value) {
    if (_DisableCounter) return;
    // With 100 reported before the bonus and 160 first after it, the offset grows by 60 and the
    // quantity stays 100; a later 170 gives 110. The offsets of several bonus sections add up.
    if (m_LastQuantityToCheckOffset != -1.0f) {
        m_QuantityOffset += value - m_LastQuantityToCheckOffset;
        m_LastQuantityToCheckOffset = -1.0f;
    }
    m_QuantityWithoutOffset = value;
    m_currentQuantity = value - m_QuantityOffset;
    QuantityChanged();
}

void ObjectiveCounter::AddQuantity(const int value) { AddQuantity(static_cast<float>(value)); }

void ObjectiveCounter::SetQuantity(const int value) { SetQuantity(static_cast<float>(value)); }

void ObjectiveCounter::AddOne() { AddQuantity(1); }

void ObjectiveCounter::AddOne(Collectable* /*collectable*/) { AddQuantity(1); }

void ObjectiveCounter::AddOne(const engine::Collision& /*collision*/) { AddQuantity(1); }

void ObjectiveCounter::AddOne(engine::GameObject* /*object*/) { AddQuantity(1); }

void ObjectiveCounter::ForceQuantity(const float value) {
    m_QuantityOffset = 0.0f;
    m_currentQuantity = value;
    QuantityChanged();
}

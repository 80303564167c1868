/*
 * Lets gains through to ObjectiveCounter while m_isCounting is on. m_lastQuantityTotal keeps
 * following the amounts while counting is off, so gains made in that time are left out later. A
 * set _DisableCounter blocks the quantity and switch operations alike.
 */
#include "run/rules/objectives/conditional_objective_counter.h"

void ConditionalObjectiveCounter::Describe(engine::TypeBuilder<ConditionalObjectiveCounter>& type) {
    type.Base<ObjectiveCounter>();
    DescribeConditionalOperations(type);
}

void ConditionalObjectiveCounter::Awake() {
    ObjectiveCounter::Awake();
    m_isCounting = false;
    m_lastQuantityTotal = 0.0f;
}

void ConditionalObjectiveCounter::OnEnterBonus() {
    ObjectiveCounter::OnEnterBonus();
    m_isCounting = false;
}

void ConditionalObjectiveCounter::AddQuantity(const float value) {
    if (_DisableCounter) return;
    if (m_isCounting) ObjectiveCounter::AddQuantity(value);
    m_lastQuantityTotal += value;
}

// Works whether or not counting is on. The total moves too, so the next UpdateQuantity measures
// from the value set here.
void ConditionalObjectiveCounter::SetQuantity(const float value) {
    if (_DisableCounter) return;
    ObjectiveCounter::SetQuantity(value);
    m_lastQuantityTotal = value;
}

void ConditionalObjectiveCounter::StartCounting() {
    if (!_DisableCounter) m_isCounting = true;
}

void ConditionalObjectiveCounter::StopCounting() {
    if (!_DisableCounter) m_isCounting = false;
}

// Goes through the virtual StartCounting, so a subclass's override runs for this operation too.
void ConditionalObjectiveCounter::StartCountingCollectable(Collectable* /*collectable*/) {
    if (!_DisableCounter) StartCounting();
}

void ConditionalObjectiveCounter::StopCountingCollectable(Collectable* /*collectable*/) {
    if (!_DisableCounter) StopCounting();
}

// A total of 100 while off, then 130 and 150 while on, adds 30 and then 20.
void ConditionalObjectiveCounter::UpdateQuantity(const float value) {
    if (_DisableCounter) return;
    if (m_isCounting) ObjectiveCounter::AddQuantity(value - m_lastQuantityTotal);
    m_lastQuantityTotal = value;
}

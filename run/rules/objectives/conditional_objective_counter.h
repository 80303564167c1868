#pragma once

#include "run/rules/objectives/objective_counter.h"

// A counter that counts only while its condition holds: start and stop operations switch
// counting on and off, and running totals add only the part gained while counting. Counting is
// off when created and at every entry into a bonus section.
class ConditionalObjectiveCounter : public ObjectiveCounter {
    ENGINE_COMPONENT(ConditionalObjectiveCounter)
public:
    static void Describe(engine::TypeBuilder<ConditionalObjectiveCounter>& type);

    bool isCounting() const { return m_isCounting; }
    float lastQuantityTotal() const { return m_lastQuantityTotal; }

    void Awake() override;
    void OnEnterBonus() override;

    using ObjectiveCounter::AddQuantity;
    using ObjectiveCounter::SetQuantity;
    void AddQuantity(float value) override;
    void SetQuantity(float value) override;

    virtual void StartCounting();
    virtual void StopCounting();
    virtual void StartCountingCollectable(Collectable* collectable);
    virtual void StopCountingCollectable(Collectable* collectable);
    // `value` is a running total: while counting, what it grew by since the last one counts.
    virtual void UpdateQuantity(float value);

protected:
    template <class T>
    static void DescribeConditionalOperations(engine::TypeBuilder<T>& type);

    bool m_isCounting = false;
    float m_lastQuantityTotal = 0.0f;
};

template <class T>
void ConditionalObjectiveCounter::DescribeConditionalOperations(engine::TypeBuilder<T>& type) {
    using Counter = ConditionalObjectiveCounter;
    DescribeOperations(type);
    type.Method("StartCounting", static_cast<void (T::*)()>(static_cast<void (Counter::*)()>(&Counter::StartCounting)))
        .Method("StopCounting", static_cast<void (T::*)()>(static_cast<void (Counter::*)()>(&Counter::StopCounting)))
        .Method("StartCountingCollectable", static_cast<void (T::*)(Collectable*)>(&Counter::StartCountingCollectable))
        .Method("StopCountingCollectable", static_cast<void (T::*)(Collectable*)>(&Counter::StopCountingCollectable))
        .Method("UpdateQuantity", static_cast<void (T::*)(float)>(&Counter::UpdateQuantity));
}

#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "run/rules/objectives/conditional_objective_counter.h"
#include "run/rules/objectives/objective_check.h"

// Counts the distinct objects the runner crouches under while counting; stopping forgets them.
// The name check respects letter case.
class DuckUnderObjectiveCounter : public ConditionalObjectiveCounter {
    ENGINE_COMPONENT(DuckUnderObjectiveCounter)
public:
    using CheckProperty = ObjectiveCheckProperty;

    static void Describe(engine::TypeBuilder<DuckUnderObjectiveCounter>& type);

    void SetCheck(CheckProperty property, std::string check) {
        m_propertyToCheck = property;
        m_checkString = std::move(check);
    }

    // Subscribes CrouchedUnder.
    void Start() override;
    void OnDestroy() override;

    void StopCounting() override;
    void StopCountingCollectable(Collectable* collectable) override;

private:
    void OnCrouchedUnder(engine::GameObject* object);

    CheckProperty m_propertyToCheck = CheckProperty::Name;
    std::string m_checkString;
    std::vector<engine::Ref<engine::GameObject>> m_crouchedObjects;
};

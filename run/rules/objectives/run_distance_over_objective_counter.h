#pragma once

#include <string>
#include <vector>

#include "run/rules/objectives/conditional_objective_counter.h"
#include "run/rules/objectives/objective_check.h"
#include "track/environment/enviroment_type.h"

// Counts the distance run while over chosen objects or streets. The runner's platform events
// switch counting on when the new platform passes the entry test and off when the one left
// fails the exit test; the runner's distance totals feed the quantity.
class RunDistanceOverObjectiveCounter : public ConditionalObjectiveCounter {
    ENGINE_COMPONENT(RunDistanceOverObjectiveCounter)
public:
    using CheckProperty = ObjectiveCheckProperty;

    static void Describe(engine::TypeBuilder<RunDistanceOverObjectiveCounter>& type);

    void SetCheck(CheckProperty property, std::vector<std::string> checks) {
        m_propertyToCheck = property;
        m_checkStrings = std::move(checks);
    }
    void SetStreetMask(const EnviromentType& mask) { m_streetMask = mask; }

    // Subscribes DistanceUpdated to UpdateQuantity.
    void Start() override;
    void OnDestroy() override;

    using ConditionalObjectiveCounter::StartCounting;
    using ConditionalObjectiveCounter::StopCounting;
    // Starts counting when the object passes the entry test.
    virtual void StartCounting(engine::GameObject* object);
    // Stops counting when the object fails the exit test.
    virtual void StopCounting(engine::GameObject* object);

    bool PassesEntry(const engine::GameObject& object) const { return Passes(object, false); }
    bool PassesExit(const engine::GameObject& object) const { return Passes(object, true); }

private:
    // The entries from the last to the first; on exit an object without a street passes the
    // street test as a whole.
    bool Passes(const engine::GameObject& object, bool exit) const;

    CheckProperty m_propertyToCheck = CheckProperty::Name;
    std::vector<std::string> m_checkStrings{std::string()};
    EnviromentType m_streetMask;
};

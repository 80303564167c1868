/*
 * Gates the distance feed by the objects the runner enters and leaves. DistanceUpdated reaches the
 * base's UpdateQuantity from Start until OnDestroy, while the two object overloads decide through
 * Passes when the base counts. A null object changes nothing.
 */
#include "run/rules/objectives/run_distance_over_objective_counter.h"

#include "engine/core/game_object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "track/street/street_controller.h"

namespace {
const auto kDistanceUpdated = TovoEvent::CharacterEvents::DistanceUpdated;
}  // namespace

void RunDistanceOverObjectiveCounter::Describe(engine::TypeBuilder<RunDistanceOverObjectiveCounter>& type) {
    using Counter = RunDistanceOverObjectiveCounter;
    type.Base<ConditionalObjectiveCounter>()
        .Field("m_propertyToCheck", &Counter::m_propertyToCheck)
        .Field("m_checkStrings", &Counter::m_checkStrings)
        .Field("m_streetMask", &Counter::m_streetMask);
    DescribeConditionalOperations(type);
    type.Method("StartCounting", static_cast<void (Counter::*)(engine::GameObject*)>(&Counter::StartCounting))
        .Method("StopCounting", static_cast<void (Counter::*)(engine::GameObject*)>(&Counter::StopCounting));
}

void RunDistanceOverObjectiveCounter::Start() {
    Messenger::AddListener(kDistanceUpdated, Callback<float>::Bind<&ConditionalObjectiveCounter::UpdateQuantity>(this));
}

void RunDistanceOverObjectiveCounter::OnDestroy() {
    ConditionalObjectiveCounter::OnDestroy();
    Messenger::RemoveListener(kDistanceUpdated, Callback<float>::Bind<&ConditionalObjectiveCounter::UpdateQuantity>(this));
}

void RunDistanceOverObjectiveCounter::StartCounting(engine::GameObject* object) {
    if (object && PassesEntry(*object)) StartCounting();
}

void RunDistanceOverObjectiveCounter::StopCounting(engine::GameObject* object) {
    // The test is inverted: leaving an object that passes keeps counting on, so a run across
    // several matching platforms is not interrupted.
    if (object && !PassesExit(*object)) StopCounting();
}

bool RunDistanceOverObjectiveCounter::Passes(const engine::GameObject& object, const bool exit) const {
    // An empty list passes before the mask is read, so the street test needs at least one entry,
    // whatever its text; the default list holds one empty string.
    if (m_checkStrings.empty()) return true;
    if (m_propertyToCheck == CheckProperty::StreetMask) {
        const StreetController* const street = object.GetComponentInParent<StreetController>();
        // Without a street, entry fails and exit passes, so counting neither starts nor stops
        // here.
        if (!street) return exit;
        return m_streetMask.Contains(street->enviromentType());
    }
    for (auto check = m_checkStrings.rbegin(); check != m_checkStrings.rend(); ++check) {
        // One matching entry is enough; an empty entry matches any object for tag, name and layer.
        if (ObjectiveCheck::CheckString(object, m_propertyToCheck, *check, StringComparison::OrdinalIgnoreCase)) return true;
    }
    return false;
}

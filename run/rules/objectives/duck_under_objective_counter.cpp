/*
 * Turns CrouchedUnder events into counts while the inherited m_isCounting is on. m_crouchedObjects
 * remembers what has counted since the last stop, so an object counts once in each stretch of
 * counting. The subscription lasts from Start to OnDestroy.
 */
#include "run/rules/objectives/duck_under_objective_counter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"

namespace {
const auto kCrouchedUnder = TovoEvent::CharacterEvents::CrouchedUnder;
}  // namespace

void DuckUnderObjectiveCounter::Describe(engine::TypeBuilder<DuckUnderObjectiveCounter>& type) {
    type.Base<ConditionalObjectiveCounter>()
        .Field("m_propertyToCheck", &DuckUnderObjectiveCounter::m_propertyToCheck)
        .Field("m_checkString", &DuckUnderObjectiveCounter::m_checkString);
    DescribeConditionalOperations(type);
}

void DuckUnderObjectiveCounter::Start() {
    Messenger::AddListener(kCrouchedUnder, Callback<engine::GameObject*>::Bind<&DuckUnderObjectiveCounter::OnCrouchedUnder>(this));
}

void DuckUnderObjectiveCounter::OnDestroy() {
    ConditionalObjectiveCounter::OnDestroy();
    // Names the same event, method and object as Start, so that the removal matches the listener
    // added there.
    Messenger::RemoveListener(kCrouchedUnder, Callback<engine::GameObject*>::Bind<&DuckUnderObjectiveCounter::OnCrouchedUnder>(this));
}

void DuckUnderObjectiveCounter::StopCounting() {
    // Cleared ahead of the base call, so the list empties even when _DisableCounter makes the base
    // ignore the stop.
    m_crouchedObjects.clear();
    ConditionalObjectiveCounter::StopCounting();
}

void DuckUnderObjectiveCounter::StopCountingCollectable(Collectable* collectable) {
    // The base reaches StopCounting only while _DisableCounter is off, so the list is cleared here
    // as well.
    m_crouchedObjects.clear();
    ConditionalObjectiveCounter::StopCountingCollectable(collectable);
}

void DuckUnderObjectiveCounter::OnCrouchedUnder(engine::GameObject* object) {
    if (!m_isCounting || !object) return;
    if (!ObjectiveCheck::CheckString(*object, m_propertyToCheck, m_checkString, StringComparison::Ordinal)) return;
    // Compares identity, not names: two objects with the same name count as two.
    const auto counted = [object](const engine::Ref<engine::GameObject>& seen) { return seen.Get() == object; };
    if (std::any_of(m_crouchedObjects.begin(), m_crouchedObjects.end(), counted)) return;
    m_crouchedObjects.emplace_back(object);
    AddOne();
}

/*
 * Counts Grounded events, filtered by the floor's name and its ObstacleModule. m_lastModule holds
 * the module counted last, so repeated landings on it add nothing. The listener added in Start is
 * removed in OnDestroy.
 */
#include "run/rules/objectives/enter_balcony_objective_counter.h"

#include "engine/core/game_object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/string_extensions.h"
#include "track/obstacles/obstacle_module.h"

namespace {
const auto kGrounded = TovoEvent::CharacterEvents::Grounded;
}  // namespace

void EnterBalconyObjectiveCounter::Describe(engine::TypeBuilder<EnterBalconyObjectiveCounter>& type) {
    type.Base<ObjectiveCounter>().Field("m_checkStrings", &EnterBalconyObjectiveCounter::m_checkStrings);
    DescribeOperations(type);
}

void EnterBalconyObjectiveCounter::Start() {
    Messenger::AddListener(kGrounded, Callback<engine::GameObject*>::Bind<&EnterBalconyObjectiveCounter::OnGrounded>(this));
}

void EnterBalconyObjectiveCounter::OnDestroy() {
    ObjectiveCounter::OnDestroy();
    Messenger::RemoveListener(kGrounded, Callback<engine::GameObject*>::Bind<&EnterBalconyObjectiveCounter::OnGrounded>(this));
}

void EnterBalconyObjectiveCounter::OnGrounded(engine::GameObject* floor) {
    // Comes before the floor check, so with an empty list even a landing without a floor object
    // counts.
    if (m_checkStrings.empty()) {
        AddOne();
        return;
    }
    if (!floor) return;
    ObstacleModule* const module = floor->GetComponentInParent<ObstacleModule>();
    // Only the latest counted module is compared: landings on A, A, B, A count three. A floor that
    // fails the name test leaves m_lastModule as it was.
    if (!module || module == m_lastModule.Get() || !NameMatches(*floor)) return;
    m_lastModule = module;
    AddOne();
}

// One matching name is enough, so the order of the search does not affect the result. The name
// tested is the floor's own, not the module's.
bool EnterBalconyObjectiveCounter::NameMatches(const engine::GameObject& floor) const {
    for (auto name = m_checkStrings.rbegin(); name != m_checkStrings.rend(); ++name) {
        if (StringExtensions::Contains(floor.name(), *name, StringComparison::Ordinal)) return true;
    }
    return false;
}

/*
 * Counts objects jumped over, using three events: Jumped opens a jump, JumpOver reports an object
 * during it, and Grounded closes it. CountedObject maps the reported object to the one that is
 * checked and remembered. m_jumpedObjects keeps an object from counting twice before the next
 * landing, after which it may count again.
 */
#include "run/rules/objectives/jump_over_objective_counter.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "track/obstacles/obstacle_controller.h"

namespace {

using CharacterEvents = TovoEvent::CharacterEvents;

// Null for an object at the top of the hierarchy, which has no parent.
engine::GameObject* ParentOf(const engine::GameObject& object) {
    const engine::Transform* const parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

engine::GameObject* ObjectOf(const ObstacleController* obstacle) { return obstacle ? &obstacle->gameObject() : nullptr; }

}  // namespace

void JumpOverObjectiveCounter::Describe(engine::TypeBuilder<JumpOverObjectiveCounter>& type) {
    type.Base<ConditionalObjectiveCounter>()
        .Field("m_propertyToCheck", &JumpOverObjectiveCounter::m_propertyToCheck)
        .Field("m_checkString", &JumpOverObjectiveCounter::m_checkString)
        .Field("m_checkObstacleController", &JumpOverObjectiveCounter::m_checkObstacleController)
        .Field("m_checkSuperParent", &JumpOverObjectiveCounter::m_checkSuperParent)
        .Field("m_checkInParent", &JumpOverObjectiveCounter::m_checkInParent)
        .Field("m_checkInObject", &JumpOverObjectiveCounter::m_checkInObject);
    DescribeConditionalOperations(type);
}

// The flags may be set together; CountedObject then follows the first one in its own order.
void JumpOverObjectiveCounter::SetOwnerSearch(const OwnerSearch& search) {
    m_checkObstacleController = search.checkObstacleController;
    m_checkSuperParent = search.checkSuperParent;
    m_checkInParent = search.checkInParent;
    m_checkInObject = search.checkInObject;
}

void JumpOverObjectiveCounter::Start() { Subscribe(true); }

void JumpOverObjectiveCounter::OnDestroy() {
    ConditionalObjectiveCounter::OnDestroy();
    Subscribe(false);
}

// One method adds and removes, so both sides use the same three pairs of event and callback and
// none is left subscribed.
void JumpOverObjectiveCounter::Subscribe(const bool add) {
    const auto jumpOver = Callback<engine::GameObject*>::Bind<&JumpOverObjectiveCounter::OnJumpOver>(this);
    const auto jumped = Callback<>::Bind<&JumpOverObjectiveCounter::OnJumped>(this);
    const auto grounded = Callback<engine::GameObject*>::Bind<&JumpOverObjectiveCounter::OnGrounded>(this);
    Messenger::SetListening(add, CharacterEvents::JumpOver, jumpOver);
    Messenger::SetListening(add, CharacterEvents::Jumped, jumped);
    Messenger::SetListening(add, CharacterEvents::Grounded, grounded);
}

// Picks the object by the first flag set, in the order super parent, parent, object itself. With
// m_checkObstacleController the result must also carry an ObstacleController. Null, also when none
// of the three flags is set, means the jump does not count.
engine::GameObject* JumpOverObjectiveCounter::CountedObject(engine::GameObject& jumped) const {
    engine::GameObject* const parent = ParentOf(jumped);
    if (m_checkObstacleController) {
        // The search upward finds a controller at any level above, while the next case looks at
        // the direct parent alone.
        if (m_checkSuperParent) return ObjectOf(jumped.GetComponentInParent<ObstacleController>());
        if (m_checkInParent) return parent ? ObjectOf(parent->GetComponent<ObstacleController>()) : nullptr;
        if (m_checkInObject) return ObjectOf(jumped.GetComponent<ObstacleController>());
        return nullptr;
    }
    // Parts under one root share a result here, so jumping two of them in one jump counts one.
    if (m_checkSuperParent) return &jumped.transform().root().gameObject();
    if (m_checkInParent) return parent;
    if (m_checkInObject) return &jumped;
    return nullptr;
}

void JumpOverObjectiveCounter::OnJumpOver(engine::GameObject* jumped) {
    // JumpOver counts only between Jumped and Grounded, so one reported while the runner is not in
    // a jump is ignored.
    if (!m_isCounting || !m_jumping || !jumped) return;
    engine::GameObject* const object = CountedObject(*jumped);
    if (!object) return;
    // The name test is applied to the object chosen above, not to the one the event reported, and
    // ignores letter case.
    if (!ObjectiveCheck::CheckString(*object, m_propertyToCheck, m_checkString, StringComparison::OrdinalIgnoreCase)) {
        return;
    }
    // Compares the chosen object, so several reported parts with the same owner add one count per
    // jump.
    const auto counted = [object](const engine::Ref<engine::GameObject>& seen) { return seen.Get() == object; };
    if (std::any_of(m_jumpedObjects.begin(), m_jumpedObjects.end(), counted)) return;
    m_jumpedObjects.emplace_back(object);
    AddOne();
}

// Recorded even while counting is off, so counting that starts in mid-jump still takes the rest of
// that jump.
void JumpOverObjectiveCounter::OnJumped() { m_jumping = true; }

void JumpOverObjectiveCounter::OnGrounded(engine::GameObject* /*floor*/) {
    m_jumping = false;
    // Forgets the jump's objects: the same hurdle cleared in two jumps counts two.
    m_jumpedObjects.clear();
}

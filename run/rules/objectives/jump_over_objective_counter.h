#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "run/rules/objectives/conditional_objective_counter.h"
#include "run/rules/objectives/objective_check.h"

// Counts the distinct objects the runner jumps over in one jump while counting; a landing
// forgets them. The object counted is the jumped one, its parent or its root, or the obstacle
// on one of them, as the owner flags choose.
class JumpOverObjectiveCounter : public ConditionalObjectiveCounter {
    ENGINE_COMPONENT(JumpOverObjectiveCounter)
public:
    using CheckProperty = ObjectiveCheckProperty;

    // Where the counted object is looked for, in order of precedence.
    struct OwnerSearch {
        bool checkObstacleController = false;
        bool checkSuperParent = false;
        bool checkInParent = false;
        bool checkInObject = true;
    };

    static void Describe(engine::TypeBuilder<JumpOverObjectiveCounter>& type);

    void SetCheck(CheckProperty property, std::string check) {
        m_propertyToCheck = property;
        m_checkString = std::move(check);
    }
    void SetOwnerSearch(const OwnerSearch& search);
    bool jumping() const { return m_jumping; }

    // Subscribes JumpOver, Jumped and Grounded.
    void Start() override;
    void OnDestroy() override;

    // The object a jump over `jumped` counts for under the flags; none when the chosen place
    // has none.
    engine::GameObject* CountedObject(engine::GameObject& jumped) const;

private:
    void Subscribe(bool add);
    void OnJumpOver(engine::GameObject* jumped);
    void OnJumped();
    void OnGrounded(engine::GameObject* floor);

    CheckProperty m_propertyToCheck = CheckProperty::Name;
    std::string m_checkString;
    bool m_checkObstacleController = false;
    bool m_checkSuperParent = false;
    bool m_checkInParent = false;
    bool m_checkInObject = true;
    std::vector<engine::Ref<engine::GameObject>> m_jumpedObjects;
    bool m_jumping = false;
};

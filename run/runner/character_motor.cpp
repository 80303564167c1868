/*
 * Supplies the parts of the motor base that need more than a neutral default. The local velocity
 * operations are built on the virtual velocity() and SetVelocity(), so a motor that overrides
 * those two gets them too. The contact operations pass their argument on to the matching list of
 * handlers.
 */
#include "run/runner/character_motor.h"

#include <glm/common.hpp>

namespace {

template <class... Args>
void Raise(const std::vector<Callback<Args...>>& handlers, const Args&... args) {
    // By index: a handler may subscribe or unsubscribe while the event runs.
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        // Copied because a subscription made by the handler can reallocate the list while the
        // handler runs. The size is read again on every turn, so a handler added meanwhile is
        // still called for this event.
        const Callback<Args...> handler = handlers[i];
        handler(args...);
    }
}

}  // namespace

engine::Transform* CharacterMotor::basePivot() const {
    engine::GameObject* pivot = m_basePivot.Get();
    return pivot ? &pivot->transform() : nullptr;
}

void CharacterMotor::SetBasePivot(engine::Transform* pivot) { m_basePivot = pivot ? &pivot->gameObject() : nullptr; }

engine::Vector3 CharacterMotor::localMovementVelocity() const {
    return transform().InverseTransformDirection(velocity());
}

void CharacterMotor::SetLocalMovementVelocity(const engine::Vector3& velocity) {
    SetVelocity(transform().TransformDirection(velocity));
}

// Works in the local frame, so the limits follow the object's facing. Components of maxMagnitude
// must not be negative, or the lower bound would exceed the upper. With (3, 0, 5), a local (4, 1,
// -6) becomes (3, 0, -5).
void CharacterMotor::ClampMovementVelocity(const engine::Vector3& maxMagnitude) {
    SetLocalMovementVelocity(glm::clamp(localMovementVelocity(), -maxMagnitude, maxMagnitude));
}

void CharacterMotor::OnCharacterCollisionEnter(const engine::Object* collisionObject) {
    Raise(collisionEnter, collisionObject);
}

void CharacterMotor::OnCharacterCollisionExit(const engine::Collision& collision) { Raise(collisionExit, collision); }

void CharacterMotor::OnCharacterTriggerEnter(const engine::Collider* collider) { Raise(triggerEnter, collider); }

void CharacterMotor::OnCharacterTriggerExit(const engine::Collider* collider) { Raise(triggerExit, collider); }

void CharacterMotor::Describe(engine::TypeBuilder<CharacterMotor>& type) {
    type.Field("m_crouchHeightScale", &CharacterMotor::m_crouchHeightScale)
        .Field("m_gravityScale", &CharacterMotor::m_gravityScale)
        .Field("m_groundCheckDistance", &CharacterMotor::m_groundCheckDistance)
        .Field("m_groundCollisionMask", &CharacterMotor::m_groundCollisionMask)
        .Field("m_groundThreshold", &CharacterMotor::m_groundThreshold)
        .Field("m_basePivot", &CharacterMotor::m_basePivot);
}

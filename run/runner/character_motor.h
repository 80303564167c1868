#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "foundation/events/callback.h"

namespace ZK {
class CharacterArmature;
}

// The abstract base of a runner's motor: a catalogue of virtual operations with neutral
// defaults, the shared crouch, gravity and ground settings, and the contact events.
class CharacterMotor : public engine::Component {
    ENGINE_COMPONENT(CharacterMotor)
public:
    // Contact events, raised by the OnCharacter... operations.
    std::vector<Callback<const engine::Object*>> collisionEnter;
    std::vector<Callback<engine::Collision>> collisionExit;
    std::vector<Callback<const engine::Collider*>> triggerEnter;
    std::vector<Callback<const engine::Collider*>> triggerExit;

    float crouchHeightScale() const { return m_crouchHeightScale; }
    void SetCrouchHeightScale(float scale) { m_crouchHeightScale = scale; }
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale) { m_gravityScale = scale; }
    float groundCheckDistance() const { return m_groundCheckDistance; }
    void SetGroundCheckDistance(float distance) { m_groundCheckDistance = distance; }
    int groundCollisionMask() const { return m_groundCollisionMask; }
    void SetGroundCollisionMask(int mask) { m_groundCollisionMask = mask; }
    float groundThreshold() const { return m_groundThreshold; }
    void SetGroundThreshold(float threshold) { m_groundThreshold = threshold; }
    // The pivot's transform; none when the pivot object is not set or gone.
    engine::Transform* basePivot() const;
    void SetBasePivot(engine::Transform* pivot);

    virtual float height() const { return 1.0f; }
    virtual void SetHeight(float /*height*/) {}
    virtual bool isGrounded() const { return true; }
    virtual float treadWeight() const { return 1.0f; }
    virtual bool isCrouching() const { return false; }
    // The motor velocity; its frame is the motor's own business.
    virtual engine::Vector3 velocity() const { return engine::Vec3::zero; }
    virtual void SetVelocity(const engine::Vector3& /*velocity*/) {}
    // velocity in the motor object's local frame, and back.
    virtual engine::Vector3 localMovementVelocity() const;
    virtual void SetLocalMovementVelocity(const engine::Vector3& velocity);
    // Clamps each local component to +- the same component of maxMagnitude.
    virtual void ClampMovementVelocity(const engine::Vector3& maxMagnitude);
    virtual void SetCollisionsEnabled(bool /*value*/) {}
    virtual void MoveWithTurn(const engine::Vector3& /*localMovementVelocity*/) {}
    virtual void Move(const engine::Vector3& /*localMovementVelocity*/) {}
    virtual void SetVelocityAxis(float /*speed*/, const engine::Vector3& /*axis*/) {}
    virtual void AddVelocity(const engine::Vector3& /*velocity*/) {}
    virtual void Move(ZK::CharacterArmature& /*armature*/) {}
    virtual bool Crouch() { return false; }
    virtual void Standup() {}
    virtual bool Jump(float /*power*/) { return false; }
    virtual void Balance(float /*power*/) {}
    virtual void Turn(float /*velocity*/) {}
    virtual void OnCharacterCollisionEnter(const engine::Object* collisionObject);
    virtual void OnCharacterCollisionExit(const engine::Collision& collision);
    virtual void OnCharacterTriggerEnter(const engine::Collider* collider);
    virtual void OnCharacterTriggerExit(const engine::Collider* collider);

    static void Describe(engine::TypeBuilder<CharacterMotor>& type);

protected:
    float m_crouchHeightScale = 0.5f;
    float m_originalHeight = 0.0f;
    float m_gravityScale = 2.0f;
    float m_groundCheckDistance = 0.1f;
    int m_groundCollisionMask = 0;
    float m_groundThreshold = 0.02f;
    engine::Ref<engine::GameObject> m_basePivot;  // the pivot's object
};

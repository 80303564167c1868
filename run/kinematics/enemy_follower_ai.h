#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/math/vector.h"

namespace engine {
class Collider;
class GameObject;
}
namespace ZK {
class CharacterArmature;
}
class CharacterMotor;

// A pursuer that runs straight at its target with a motor and rig of its own, at a speed factor
// that glides between a near and a far value. It takes its target when the main scene announces
// itself (MainInitialized); nothing broadcasts that, so in the game it never moves.
class EnemyFollowerAI : public engine::Component {
    ENGINE_COMPONENT(EnemyFollowerAI)
public:
    static constexpr float kSpeedGlideTime = 1.0f;

    static void Describe(engine::TypeBuilder<EnemyFollowerAI>& type);

    CharacterMotor* motor() const { return m_motor.Get(); }
    void SetMotor(CharacterMotor* motor) { m_motor = motor; }
    ZK::CharacterArmature* armature() const { return m_armature.Get(); }
    void SetArmature(ZK::CharacterArmature* armature) { m_armature = armature; }
    float speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    float nearSpeed() const { return m_nearSpeed; }
    void SetNearSpeed(float speed) { m_nearSpeed = speed; }
    float farSpeed() const { return m_farSpeed; }
    void SetFarSpeed(float speed) { m_farSpeed = speed; }
    engine::GameObject* target() const { return m_target.Get(); }
    void SetTarget(engine::GameObject* target) { m_target = target; }

    // Glide the speed factor to the near or far speed over a second, replacing a running glide.
    void MoveNear() { GlideSpeed(m_nearSpeed); }
    void MoveAway() { GlideSpeed(m_farSpeed); }
    void Halt();
    void Crash(float forwardImpact, int animationType);
    void Move(const engine::Vector3& localMovementVelocity);
    // Non-trigger colliders on the mask within radius of the follower.
    std::vector<engine::Collider*> SearchTarget(float radius, int mask) const;

    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Subscribe(bool add);
    void OnMainInitialized();
    void OnGameStart();
    void GlideSpeed(float goal);
    engine::Routine SpeedGlide(float goal, float duration);

    engine::Ref<CharacterMotor> m_motor;
    engine::Ref<ZK::CharacterArmature> m_armature;
    float m_speed = 8.0f;
    float m_nearSpeed = 1.0f;
    float m_farSpeed = 8.0f;
    engine::Ref<engine::GameObject> m_target;
    engine::Vector3 m_gravity{0.0f};
    engine::Coroutine m_speedGlide;
};

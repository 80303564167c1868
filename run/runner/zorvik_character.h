#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/physics/collision.h"
#include "foundation/events/callback.h"
#include "foundation/keys/character_type.h"
#include "character/armature/character_armature.h"
#include "character/customization/character_customization.h"
#include "character/sets/set_customization.h"
#include "run/runner/get_speed_multiplier_delegate.h"
#include "run/runner/i_zorvik_character_type.h"
#include "run/runner/kinematic_rigidbody_character_motor.h"
#include "run/sound/sound_character.h"

class InputListener;

// The component on the root object of every runner: the one handle through which rules,
// handlers, spawners, the camera and screens reach it. It forwards actions to its motor and
// rig, refuses every action while dead, pairs each action with its animation and event, turns
// contacts into front and side collision events, and keeps the jetpack and board flags.
class ZorvikCharacter : public engine::Component, public IZorvikCharacterType {
    ENGINE_COMPONENT(ZorvikCharacter)
public:
    // Normals steeper than this (|y| in the runner's frame) are floors or ceilings, not hits.
    static constexpr float kMaxCollisionNormalY = 0.33f;

    CharacterType characterType() const override { return m_characterType; }
    void SetCharacterType(CharacterType type) { m_characterType = type; }
    KinematicRigidbodyCharacterMotor* motor() const { return m_motor.Get(); }
    ZK::CharacterArmature* armature() const { return m_armature.Get(); }
    ZK::CharacterCustomization* customization() const { return m_customization.Get(); }
    ZK2::Sound::SoundCharacter* soundCharacter() const { return m_soundCharacter.Get(); }
    ZK::SetCustomization* setCustomization() const { return m_customizationSet.Get(); }
    InputListener* input() const;
    // Disables the current entry, keeps the new one and, when there is one, enables it and
    // parents its object to the runner.
    void SetInput(InputListener* input);
    bool isDead() const { return m_dead; }
    void SetIsDead(bool dead) { m_dead = dead; }
    bool isJetPackEquipped() const { return m_isJetPackEquipped; }
    void SetIsJetPackEquipped(bool equipped) { m_isJetPackEquipped = equipped; }
    bool isBoardEquipped() const { return m_isBoardEquipped; }
    void SetIsBoardEquipped(bool equipped) { m_isBoardEquipped = equipped; }

    // Forwarded to the motor.
    engine::Vector3 velocity() const;
    float currentLane() const;
    void SetCurrentLane(float lane);
    float currentDistance() const;
    void SetCurrentDistance(float distance);
    float efectiveDistance() const;
    float currentSpeed() const;
    void SetCurrentSpeed(float speed);
    const GetSpeedMultiplierDelegate& SpeedGetter() const;
    void SetSpeedGetter(const GetSpeedMultiplierDelegate& chain);
    void AddSpeedGetter(const SpeedMultiplierEntry& entry);
    void RemoveSpeedGetter(const SpeedMultiplierEntry& entry);
    float laneSwitchVelocity() const;
    void SetLaneSwitchVelocity(float velocity);
    float jumpSpeed() const;
    void SetJumpSpeed(float speed);
    bool allowJump() const;
    void SetAllowJump(bool allow);
    bool allowCrouch() const;
    void SetAllowCrouch(bool allow);
    bool allowMoveSide() const;
    void SetAllowMoveSide(bool allow);
    float defaultGravityScale() const;
    void SetDefaultGravityScale(float scale);
    float gravityScale() const;
    void SetGravityScale(float scale);
    bool isCrouching() const;

    bool Jump(bool broadcastEvent);
    bool Jump(float value, bool broadcastEvent);
    bool Crouch();
    void Standup();
    bool MoveLeft();
    bool MoveRight();
    void MoveToNearestLane();
    void MoveToLastLane();
    void SetLaneSnap(bool value);
    void StartMovement();
    void StopMovement();
    void SetTutorialDistance();
    void Reset();
    void Revive() {}
    void Move(const engine::Vector3& localVelocity);
    virtual void Crash(float forwardImpact, float sideImpact);
    virtual void ResetCrashState();
    // Waits one frame and to the end of the next, then resets the crash state and calls back.
    void ResetCrashStateDelayed(std::optional<Callback<>> callback);
    void BeginIntroAnimation();
    void EndIntroAnimation(std::optional<Callback<>> callback);
    // Leaves the ground and moves the runner up or down by yAmount at speed; gravity stays off.
    void MoveVertical(float yAmount, float speed);
    void SwitchMotor(KinematicRigidbodyCharacterMotor* newMotor);

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    static void Describe(engine::TypeBuilder<ZorvikCharacter>& type);

private:
    enum class Verdict { None, Front, Side };
    Verdict Classify(const engine::Collision& collision) const;
    bool MoveSide(bool left);
    void LaneSwitchAnimation();
    engine::Routine MoveVerticalRoutine(float yAmount, float speed);
    engine::Routine ResetCrashStateRoutine(std::optional<Callback<>> callback);
    void OnJetpack();
    void OnJetpackOver() { m_isJetPackEquipped = false; }
    void OnBoardEquipped() { m_isBoardEquipped = true; }
    void OnBoardOver() { m_isBoardEquipped = false; }
    void Subscribe(bool add);
    // A live runner whose template had its motor and rig; a refused one ignores every action.
    bool CanAct() const { return !m_dead && m_motor && m_armature; }

    CharacterType m_characterType{};
    engine::Ref<KinematicRigidbodyCharacterMotor> m_motor;
    engine::Ref<ZK::CharacterArmature> m_armature;
    engine::Ref<ZK::CharacterCustomization> m_customization;
    engine::Ref<ZK2::Sound::SoundCharacter> m_soundCharacter;
    engine::Ref<ZK::SetCustomization> m_customizationSet;
    engine::Ref<InputListener> m_input;
    bool m_dead = false;
    bool m_collidedThisFrame = false;
    bool m_isJetPackEquipped = false;
    bool m_isBoardEquipped = false;
};

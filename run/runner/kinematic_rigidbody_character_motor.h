#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/rigidbody.h"
#include "run/runner/character_motor.h"
#include "run/runner/get_speed_multiplier_delegate.h"

// The motor of every runner: a velocity kept in the base pivot's frame (x lateral, y up,
// z forward along the path) applied to a rigid body each physics step; a ground probe that
// lands, falls, passes over objects and glues the pivot to the ground; gravity with a
// changeable scale; jumps and crouches. It also follows the running path: an advance routine
// moves the distance on by the speed chain's result and a steering routine drives the body to
// the target lane; lane changes test for ground in the new lane first.
class KinematicRigidbodyCharacterMotor : public CharacterMotor {
    ENGINE_COMPONENT(KinematicRigidbodyCharacterMotor)
public:
    // Probe and headroom lengths and the lane-test ray.
    static constexpr float kLaneProbeBand = 4.0f;
    static constexpr float kLaneProbeBelowBandTop = 0.2f;
    static constexpr float kLaneProbeLength = 50.0f;
    static constexpr float kHeadroomProbeInset = 0.02f;
    static constexpr float kMinVelocity = 1e-5f;
    // A forward move cut short by more than this (an obstacle holds the body) takes the distance
    // back with the body; below it, rounding.
    static constexpr float kHeldBackTolerance = 0.01f;

    engine::Rigidbody* rigidbody() const { return m_rigidbody.Get(); }
    void SetRigidbody(engine::Rigidbody* body) { m_rigidbody = body; }
    engine::CapsuleCollider* collider() const { return m_collider.Get(); }
    void SetCollider(engine::CapsuleCollider* capsule) { m_collider = capsule; }

    float height() const override;
    // Scales the capsule's centre by new / old height (kept when the old height is 0).
    void SetHeight(float height) override;
    bool isGrounded() const override { return treadWeight() >= 0.5f; }
    float treadWeight() const override { return m_treadWeight; }
    bool isCrouching() const override { return m_crouching; }
    engine::Vector3 velocity() const override { return m_velocity; }
    void SetVelocity(const engine::Vector3& velocity) override { m_velocity = velocity; }

    bool solveGravity() const { return m_solveGravity; }
    void SetSolveGravity(bool solve) { m_solveGravity = solve; }
    float currentDistance() const { return m_currentDistance; }
    void SetCurrentDistance(float distance) { m_currentDistance = distance; }

    // The speed chain. Reading currentSpeed runs the chain on the stored speed in place.
    const GetSpeedMultiplierDelegate& SpeedGetter() const { return m_speedGetter; }
    void SetSpeedGetter(const GetSpeedMultiplierDelegate& chain) { m_speedGetter = chain; }
    void AddSpeedGetter(const SpeedMultiplierEntry& entry) { m_speedGetter += entry; }
    void RemoveSpeedGetter(const SpeedMultiplierEntry& entry) { m_speedGetter -= entry; }
    float currentSpeed();
    void SetCurrentSpeed(float speed) { m_currentSpeed = speed; }

    float laneSwitchVelocity() const { return m_laneSwitchVelocity; }
    void SetLaneSwitchVelocity(float velocity) { m_laneSwitchVelocity = velocity; }
    float jumpSpeed() const { return m_jumpPower; }
    void SetJumpSpeed(float power) { m_jumpPower = power; }
    float defaultGravityScale() const { return m_defaultGravityScale; }
    // Also the current gravity scale, unless crouching.
    void SetDefaultGravityScale(float scale);
    bool allowAirJump() const { return m_allowAirJump; }
    void SetAllowAirJump(bool allow) { m_allowAirJump = allow; }
    bool allowJump() const { return m_allowJump; }
    void SetAllowJump(bool allow) { m_allowJump = allow; }
    bool allowCrouch() const { return m_allowCrouch; }
    void SetAllowCrouch(bool allow) { m_allowCrouch = allow; }
    bool allowMoveSide() const { return m_allowMoveSide; }
    void SetAllowMoveSide(bool allow) { m_allowMoveSide = allow; }
    // While set, a jump reports success and does nothing.
    void SetBlockJump(bool block) { m_simulateJump = block; }
    int minLaneRestraint() const { return m_minLaneRestraint; }
    void SetMinLaneRestraint(int lane) { m_minLaneRestraint = lane; }
    int maxLaneRestraint() const { return m_maxLaneRestraint; }
    void SetMaxLaneRestraint(int lane) { m_maxLaneRestraint = lane; }
    float targetLane() const { return m_targetLane; }
    void SetTargetLane(float lane) { m_targetLane = lane; }
    int lastLane() const { return m_lastLane; }
    // The lane whose centre is nearest to the body at the current distance.
    int nearestLane() const;
    bool snapToLane() const { return m_snapToLanes; }
    bool isJump() const { return m_IsJump; }
    bool enableSendMessage() const { return m_EnableSendMessage; }
    void SetEnableSendMessage(bool enable) { m_EnableSendMessage = enable; }
    float crouchTime() const { return m_crouchTime; }
    float airCrouchGravityScale() const { return m_airCrouchGravityScale; }
    float originalHeight() const { return m_originalHeight; }

    float lastTutorialDistance = 0.0f;

    bool Jump() { return Jump(m_jumpPower); }
    bool Jump(float power) override;
    bool Crouch() override;
    void Standup() override;

    // The three parts of a physics step, public for replaying a remote runner.
    void SolveVelocity(const engine::Vector3& velocity, float deltaTime);
    bool CheckGround();
    void SolveGravity(float deltaTime);
    // What the ground probe decided, so that a replay of those steps can be undone: a started
    // jump's take-off survives a replay that probed the ground under it.
    struct GroundState {
        float treadWeight;
        bool forceLeaveGround;
        bool isJump;
    };
    GroundState groundState() const { return {m_treadWeight, m_forceLeaveGround, m_IsJump}; }
    void SetGroundState(const GroundState& state) {
        m_treadWeight = state.treadWeight;
        m_forceLeaveGround = state.forceLeaveGround;
        m_IsJump = state.isJump;
    }

    // Replaces the component of the velocity along a unit axis of the pivot frame.
    void SetVelocityAxis(float speed, const engine::Vector3& axis) override;
    // The velocity becomes the pivot's world transformation of the direction.
    using CharacterMotor::Move;
    void Move(const engine::Vector3& localMovementDirection) override;
    // The capsule is a trigger while collisions are off.
    void SetCollisionsEnabled(bool value) override;
    bool IsStandingInLowHeadroom();
    void Reset();

    // Track following.
    void StartMovement();
    void StopMovement();
    bool MoveLeft() { return MoveSide(-1); }
    bool MoveRight() { return MoveSide(1); }
    void MoveToNearestLane();
    void MoveToLastLane();
    void MoveFree(float delta) { m_targetLane += delta; }
    void SetSnapToLane(bool value);
    void SetTutorialDistance() { lastTutorialDistance = m_currentDistance; }
    bool advancing() const { return m_advanceRoutine.IsRunning(); }
    bool steering() const { return m_steerRoutine.IsRunning(); }

    // Rounds a lane to the nearest index, halves to even.
    static int RoundLane(float lane);
    // The height the lane test probes down from, for a body at height y.
    static float LaneProbeHeight(float y);
    // The ground weight of a probe hit at distance d.
    float TreadWeightAt(float distance) const;

    void Awake() override;
    void FixedUpdate() override;

    static void Describe(engine::TypeBuilder<KinematicRigidbodyCharacterMotor>& type);

private:
    bool MoveSide(int direction);
    bool CanMoveToLane(int lane) const;
    void Land(const engine::RaycastHit& hit);
    void GlueToGround(const engine::RaycastHit& hit);
    void Broadcast(unsigned id, engine::GameObject* object) const;
    void BroadcastFall() const;
    engine::Routine AdvanceRoutine();
    engine::Routine SteerRoutine();
    engine::Routine StandupRoutine(float crouchTime);
    void Steer(float deltaTime);
    // Takes the distance back by what the body fell short of the point it was last steered to,
    // so that the target never runs ahead of a body that an obstacle holds; released, the body
    // goes on from where it stood instead of leaping to a distance that ran on meanwhile.
    void HoldBackToBody();
    void FindCollider();

    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Vector3 m_velocity{0.0f};
    float m_stepHeight = 0.2f;
    float m_jumpOverCheckDistance = 4.0f;
    float m_ceilCheckDistance = 4.0f;
    engine::Ref<engine::CapsuleCollider> m_collider;
    float m_treadWeight = 0.0f;
    bool m_solveGravity = true;
    bool m_forceLeaveGround = false;
    bool m_crouching = false;
    float m_currentDistance = 0.0f;
    GetSpeedMultiplierDelegate m_speedGetter;
    float m_currentSpeed = 0.0f;
    float m_laneSwitchVelocity = 10.0f;
    float m_jumpPower = 12.0f;
    float m_defaultGravityScale = 2.0f;
    float m_airCrouchGravityScale = 16.0f;
    float m_crouchTime = 0.75f;
    bool m_allowAirJump = false;
    bool m_allowJump = true;
    bool m_simulateJump = false;
    bool m_allowCrouch = true;
    bool m_allowMoveSide = true;
    engine::Coroutine m_steerRoutine;
    engine::Coroutine m_advanceRoutine;
    engine::Coroutine m_standupRoutine;
    int m_minLaneRestraint = 0;
    int m_maxLaneRestraint = 0;
    int m_lastLane = 0;
    float m_targetLane = 0.0f;
    bool m_snapToLanes = true;
    bool m_EnableSendMessage = true;
    bool m_IsJump = false;
    // The body's pose and the forward move asked of it at the last steering step.
    struct Aim {
        engine::Vector3 from;
        engine::Vector3 forward;
        float gap;
    };
    std::optional<Aim> m_aim;
    engine::Ref<engine::GameObject> m_lastGround;
    engine::Ref<engine::GameObject> m_lastJumpedObject;
    engine::Ref<engine::GameObject> m_lastCrouchedObject;
};

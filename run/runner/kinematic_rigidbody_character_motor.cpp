/*
 * Drives a rigid body along the running path from one stored velocity. Steer writes the x and z
 * parts of m_velocity, while jumps, landings and gravity change y; FixedUpdate then hands the
 * result to the body, probes the ground and adds gravity for the next step. AdvanceRoutine moves
 * m_currentDistance on, and Steer aims at the path point for that distance and the target lane.
 * CheckGround and Jump set the tread weight, from which isGrounded is read. StopMovement has to
 * come before Reset, which only forgets the routine handles.
 */
#include "run/runner/kinematic_rigidbody_character_motor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/physics.h"
#include "engine/physics/query_trigger_interaction.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "foundation/util/extension_methods.h"
#include "track/path/path_controller.h"

namespace {

using engine::Vector3;
namespace Vec3 = engine::Vec3;
using CharacterEvents = TovoEvent::CharacterEvents;

// Trigger colliders count neither as ground, nor as a ceiling, nor as the floor of a lane.
constexpr auto kIgnoreTriggers = engine::QueryTriggerInteraction::Ignore;

float StepLength() { return engine::Time::fixedDeltaTime(); }

engine::GameObject* ObjectOf(const engine::RaycastHit& hit) {
    return hit.collider ? &hit.collider->gameObject() : nullptr;
}

}  // namespace

// ---- Body and capsule -----------------------------------------------------------------------

void KinematicRigidbodyCharacterMotor::Awake() {
    FindCollider();
    // Taken once as the standing height: Crouch scales from it and Standup returns to it, whatever
    // SetHeight does in between.
    if (const engine::CapsuleCollider* capsule = m_collider.Get()) m_originalHeight = capsule->height();
}

void KinematicRigidbodyCharacterMotor::FindCollider() {
    if (!m_collider) m_collider = GetComponent<engine::CapsuleCollider>();
}

float KinematicRigidbodyCharacterMotor::height() const {
    const engine::CapsuleCollider* capsule = m_collider.Get();
    return capsule ? capsule->height() : 0.0f;
}

void KinematicRigidbodyCharacterMotor::SetHeight(float height) {
    engine::CapsuleCollider* capsule = m_collider.Get();
    if (!capsule) return;
    // Read before the change, as the ratio needs it. From height 2 with centre y 1 to height 1,
    // the centre goes to 0.5 and the capsule's bottom stays at 0.
    const float old = capsule->height();
    capsule->SetHeight(height);
    // A capsule of no height has no centre to scale from: it stays where it is.
    if (old != 0.0f) capsule->SetCenter(capsule->center() * (height / old));
}

void KinematicRigidbodyCharacterMotor::SetCollisionsEnabled(bool value) {
    if (engine::CapsuleCollider* capsule = m_collider.Get()) capsule->SetIsTrigger(!value);
}

void KinematicRigidbodyCharacterMotor::SetDefaultGravityScale(float scale) {
    m_defaultGravityScale = scale;
    // During a crouch the current scale is left alone; Standup picks up the new default.
    if (!m_crouching) m_gravityScale = scale;
}

float KinematicRigidbodyCharacterMotor::currentSpeed() {
    if (!m_speedGetter.empty()) m_speedGetter(m_currentSpeed);
    return m_currentSpeed;
}

// ---- Physics step ---------------------------------------------------------------------------

void KinematicRigidbodyCharacterMotor::FixedUpdate() {
    engine::Rigidbody* body = m_rigidbody.Get();
    if (!body || !basePivot()) return;
    const float dt = StepLength();
    // Applied first, so that CheckGround reads this step's fall speed from the body. Gravity comes
    // last and is skipped if the probe has just found ground.
    SolveVelocity(m_velocity, dt);
    CheckGround();
    if (m_solveGravity) SolveGravity(dt);
    body->SetAngularVelocity(Vec3::zero);
}

void KinematicRigidbodyCharacterMotor::SolveVelocity(const Vector3& velocity, float /*deltaTime*/) {
    engine::Rigidbody* body = m_rigidbody.Get();
    const engine::Transform* pivot = basePivot();
    if (!body || !pivot) return;
    const Vector3 world = pivot->TransformDirection(velocity);
    body->SetVelocity(engine::Magnitude(world) <= kMinVelocity ? Vec3::zero : world);
}

void KinematicRigidbodyCharacterMotor::SolveGravity(float deltaTime) {
    if (isGrounded()) return;
    // With gravity -10 and 0.02 s steps, the default scale 2 adds -0.4 to y each step and the air
    // crouch scale 16 adds -3.2.
    m_velocity += engine::Physics::Current().gravity() * m_gravityScale * deltaTime;
}

float KinematicRigidbodyCharacterMotor::TreadWeightAt(float distance) const {
    // The probe starts m_stepHeight above the body, so a hit at exactly that distance weighs 1.
    // The weight falls to 0 as the gap grows to the check distance plus the threshold. If those
    // add up to 0.4, a gap of 0.2 weighs 0.5 and is still grounded, and 0.3 weighs 0.25 and is
    // not.
    return engine::Mathf::Clamp01(1.0f - (distance - m_stepHeight) / (m_groundCheckDistance + m_groundThreshold));
}

bool KinematicRigidbodyCharacterMotor::CheckGround() {
    // Set by Jump for one probe: the body is still at the ground then, and a normal probe would
    // land it at once and wipe out the take-off speed.
    if (m_forceLeaveGround) {
        m_treadWeight = 0.0f;
        m_forceLeaveGround = false;
        return false;
    }
    engine::Rigidbody* body = m_rigidbody.Get();
    const engine::Transform* pivot = basePivot();
    if (!body || !pivot) return isGrounded();

    // Kept before the weight is overwritten, as both the fall and the landing are told by
    // comparing old and new.
    const bool wasGrounded = isGrounded();
    const Vector3 up = pivot->up();
    // Raised by the step height so that a floor slightly above the body's position still lies
    // below the start of the ray.
    const Vector3 origin = body->transform().position() + up * m_stepHeight;
    // How far the body goes down in this physics step.
    const float drop = std::max(0.0f, -body->velocity().y * StepLength());
    // The check distance counts only for a grounded runner, who thus keeps to ground that falls
    // away a little, while one in the air must come closer to land. The drop keeps a fast fall
    // from missing the floor: at speed 20 and 0.02 s steps it adds 0.4.
    const float range = m_stepHeight + (wasGrounded ? m_groundCheckDistance : 0.0f) + m_groundThreshold + drop;

    engine::RaycastHit hit;
    // Cast further than the range, so that one ray finds both the ground to stand on and an object
    // being passed over.
    const bool found = engine::Physics::Current().Raycast(origin, -up, hit, range + m_jumpOverCheckDistance,
                                                          m_groundCollisionMask, kIgnoreTriggers);
    if (!found || hit.distance > range) {
        // A jump has already zeroed the weight, so only leaving the ground without one is told as
        // a fall.
        if (wasGrounded) BroadcastFall();
        m_treadWeight = 0.0f;
        m_forceLeaveGround = false;
        engine::GameObject* below = found ? ObjectOf(hit) : nullptr;
        // Told once per object, not at every step above it. The last object is kept after landing,
        // so jumping the same one twice running tells it once.
        if (below && below != m_lastJumpedObject.Get()) {
            m_lastJumpedObject = below;
            Broadcast(CharacterEvents::JumpOver, below);
        }
        return false;
    }

    // Weighed where the body will be after this step's drop: a floor the drop reaches is landed on
    // now, or the body would keep its fall speed while glued to the top and pass into the floor.
    m_treadWeight = TreadWeightAt(hit.distance - drop);
    // Landing happens only on the step where the weight reaches one half; gluing below happens for
    // every hit in range.
    if (!wasGrounded && isGrounded()) Land(hit);
    GlueToGround(hit);
    engine::GameObject* ground = ObjectOf(hit);
    // Reset clears the last ground, so the first ground found after it is announced again.
    if (ground != m_lastGround.Get()) {
        m_lastGround = ground;
        Broadcast(CharacterEvents::ChangedPlatform, ground);
    }
    return isGrounded();
}

// Needs a valid body, which CheckGround has tested; the same goes for the body and pivot in
// GlueToGround.
void KinematicRigidbodyCharacterMotor::Land(const engine::RaycastHit& hit) {
    Broadcast(CharacterEvents::Grounded, ObjectOf(hit));
    m_velocity.y = 0.0f;
    engine::Rigidbody& body = *m_rigidbody.Get();
    // SolveVelocity has already given the body this step's fall speed, so clearing m_velocity
    // alone would still push it into the floor.
    Vector3 bodyVelocity = body.velocity();
    bodyVelocity.y = 0.0f;
    body.SetVelocity(bodyVelocity);
    m_IsJump = false;
}

void KinematicRigidbodyCharacterMotor::GlueToGround(const engine::RaycastHit& hit) {
    engine::Transform& pivot = *basePivot();
    const Vector3 bodyPosition = m_rigidbody.Get()->transform().position();
    pivot.SetPosition({bodyPosition.x, hit.point.y + m_groundThreshold, bodyPosition.z});
    // Turns the pivot's up onto the surface normal by the shortest rotation, which tilts it to the
    // slope. The next probe is cast along this new up.
    pivot.SetRotation(engine::Quat::FromToRotation(pivot.up(), hit.normal) * pivot.rotation());
}

void KinematicRigidbodyCharacterMotor::Broadcast(unsigned id, engine::GameObject* object) const {
    // Muting stops only the events: the last-object fields are still updated, so unmuting does not
    // announce the ground already stood on.
    if (m_EnableSendMessage) Messenger::Broadcast<engine::GameObject*>(id, object);
}

void KinematicRigidbodyCharacterMotor::BroadcastFall() const {
    if (m_EnableSendMessage) Messenger::Broadcast<>(CharacterEvents::Fall);
}

// ---- Velocity -------------------------------------------------------------------------------

void KinematicRigidbodyCharacterMotor::SetVelocityAxis(float speed, const Vector3& axis) {
    // Works for axes along x, y or z. With velocity (3, 5, 7), axis (1, 0, 0) and speed -10 the
    // result is (-10, 5, 7); the absolute value lets a negative axis clear its component too.
    m_velocity = axis * speed + m_velocity - glm::abs(axis) * m_velocity;
}

void KinematicRigidbodyCharacterMotor::Move(const Vector3& localMovementDirection) {
    const engine::Transform* pivot = basePivot();
    m_velocity = pivot ? pivot->TransformDirection(localMovementDirection) : localMovementDirection;
}

// ---- Jump and crouch ------------------------------------------------------------------------

bool KinematicRigidbodyCharacterMotor::Jump(float power) {
    // Tested before the permissions, so a blocked jump reports success even in the air or with
    // jumping disallowed.
    if (m_simulateJump) return true;
    if (!m_allowJump || (!m_allowAirJump && !isGrounded())) return false;
    // Ends a crouch first, so that the jump rises under the default gravity scale. With gravity 10
    // and power 12, scale 2 allows a rise of about 3.6, but the air crouch scale 16 only 0.45.
    Standup();
    // Takes effect at once, so a second jump before the next probe is refused unless air jumps are
    // allowed.
    m_treadWeight = 0.0f;
    m_velocity.y = power;
    m_forceLeaveGround = true;
    m_IsJump = true;
    return true;
}

bool KinematicRigidbodyCharacterMotor::Crouch() {
    if (!m_allowCrouch) return false;
    // Set even when refused below: a crouch request in the air drops the runner fast.
    m_gravityScale = m_airCrouchGravityScale;
    // A repeated crouch does not restart the timer of the running one.
    if (m_crouching) return false;
    // Scaled from the standing height, so repeated crouches do not shrink the capsule further.
    SetHeight(m_originalHeight * m_crouchHeightScale);
    m_crouching = true;
    ExtensionMethods::StartCoroutineSafe(*this, m_standupRoutine, StandupRoutine(m_crouchTime));
    return true;
}

void KinematicRigidbodyCharacterMotor::Standup() {
    // While crouching is disallowed this does nothing, and a runner already down stays down.
    if (!m_allowCrouch) return;
    ExtensionMethods::StopCoroutineSafe(*this, m_standupRoutine);
    // Restored before the crouch test, so the air crouch scale is lifted in either case.
    m_gravityScale = m_defaultGravityScale;
    if (!m_crouching) return;
    SetHeight(m_originalHeight);
    m_crouching = false;
}

engine::Routine KinematicRigidbodyCharacterMotor::StandupRoutine(float crouchTime) {
    float elapsed = 0.0f;
    for (;;) {
        // The headroom probe runs first in every check so its events go on under an obstacle.
        const bool lowHeadroom = IsStandingInLowHeadroom();
        // Permission is tested here because Standup would return without effect and the routine
        // would end with the runner still low. With 0.75 s and 0.02 s steps, the 38th step is the
        // first that can pass.
        if (!lowHeadroom && elapsed >= crouchTime && isGrounded() && m_allowCrouch) {
            Standup();
            m_standupRoutine = {};
            co_return;
        }
        co_await engine::WaitForFixedUpdate();
        // Time also counts in the air and under an obstacle, so an overdue runner stands up at the
        // first check that lets it.
        elapsed += StepLength();
    }
}

bool KinematicRigidbodyCharacterMotor::IsStandingInLowHeadroom() {
    const engine::CapsuleCollider* capsule = m_collider.Get();
    const engine::Transform* pivot = basePivot();
    if (!capsule || !pivot) return false;
    const Vector3 position = transform().position();
    // Starts just inside the capsule's current top, so that a ceiling touching it still lies ahead
    // of the ray. During a crouch that is the lowered top.
    const Vector3 origin{position.x, capsule->bounds().max().y - kHeadroomProbeInset, position.z};
    engine::RaycastHit hit;
    if (!engine::Physics::Current().Raycast(origin, pivot->up(), hit, m_ceilCheckDistance, m_groundCollisionMask,
                                            kIgnoreTriggers)) {
        return false;
    }
    engine::GameObject* overhead = ObjectOf(hit);
    // Remembered so that one obstacle is told once, not at every check beneath it.
    if (overhead != m_lastCrouchedObject.Get()) {
        m_lastCrouchedObject = overhead;
        Broadcast(CharacterEvents::CrouchedUnder, overhead);
    }
    return true;
}

void KinematicRigidbodyCharacterMotor::Reset() {
    // The lane limits, the tread weight and the crouch flag are not touched here.
    m_currentSpeed = 0.0f;
    m_currentDistance = 0.0f;
    m_lastLane = 0;
    m_targetLane = 0.0f;
    m_allowCrouch = true;
    m_allowJump = true;
    m_velocity = Vec3::zero;
    FindCollider();
    SetCollisionsEnabled(true);
    if (engine::Rigidbody* body = m_rigidbody.Get()) body->SetAngularVelocity(Vec3::zero);
    // Forgotten, not stopped: callers stop the track routines first.
    m_steerRoutine = {};
    m_advanceRoutine = {};
    m_standupRoutine = {};
    // Dropped so that moving the body to a new start is not taken for a forward move cut short.
    m_aim.reset();
    m_lastGround = nullptr;
    m_gravityScale = m_defaultGravityScale;
}

// ---- Track following ------------------------------------------------------------------------

void KinematicRigidbodyCharacterMotor::StartMovement() {
    // Each routine starts only if its handle is empty, so a repeated call does not make the
    // distance advance twice as fast.
    if (!m_advanceRoutine) m_advanceRoutine = engine::World::Current().StartRoutine(*this, AdvanceRoutine());
    if (!m_steerRoutine) m_steerRoutine = engine::World::Current().StartRoutine(*this, SteerRoutine());
}

void KinematicRigidbodyCharacterMotor::StopMovement() {
    ExtensionMethods::StopCoroutineSafe(*this, m_advanceRoutine);
    ExtensionMethods::StopCoroutineSafe(*this, m_steerRoutine);
    m_aim.reset();
    // Clears the vertical speed as well. Distance and target lane stay, so StartMovement goes on
    // from the same place.
    Move(Vec3::zero);
}

engine::Routine KinematicRigidbodyCharacterMotor::AdvanceRoutine() {
    for (;;) {
        co_await engine::WaitForFixedUpdate();
        if (!m_speedGetter.empty()) m_speedGetter(m_currentSpeed);
        // At speed 15 and 0.02 s steps the distance grows by 0.3 a step.
        m_currentDistance += m_currentSpeed * StepLength();
    }
}

engine::Routine KinematicRigidbodyCharacterMotor::SteerRoutine() {
    for (;;) {
        Steer(StepLength());
        co_await engine::WaitForFixedUpdate();
    }
}

void KinematicRigidbodyCharacterMotor::Steer(float deltaTime) {
    const PathController* path = PathController::Instance();
    engine::Transform* pivot = basePivot();
    if (!path || !pivot) return;

    // Comes first because it may reduce m_currentDistance, from which the direction and the target
    // are read.
    HoldBackToBody();
    const Vector3 direction = path->GetDirection(m_currentDistance);
    // Set before the target is made local, so that x is the sideways and z the forward gap along
    // the path. A direction near zero keeps the old rotation.
    if (engine::Magnitude(direction) > kMinVelocity) pivot->SetRotation(engine::Quat::LookRotation(direction, Vec3::up));

    const Vector3 target = m_snapToLanes ? path->GetPositionLaneIndex(m_currentDistance, RoundLane(m_targetLane), true)
                                         : path->GetPosition(m_currentDistance, m_targetLane, false, false);
    const Vector3 local = pivot->InverseTransformPoint(target);
    if (const engine::Rigidbody* body = m_rigidbody.Get()) {
        // Records what this step asks for; HoldBackToBody compares it with the real move at the
        // next step.
        m_aim = Aim{body->transform().position(), pivot->TransformDirection(Vec3::forward), local.z};
    }

    float lateral = 0.0f;
    if (local.x != 0.0f) {
        lateral = engine::Mathf::Sign(local.x) * m_laneSwitchVelocity;
        // The last stretch is covered exactly, or the body would swing about the lane centre. At
        // speed 10 and 0.02 s steps a step covers 0.2, so a gap of 0.05 gets speed 2.5.
        if (std::abs(local.x) < std::abs(lateral * deltaTime)) lateral = local.x / deltaTime;
    }
    SetVelocityAxis(lateral, Vec3::right);
    // Closes the whole forward gap in one step: 0.3 in 0.02 s gives 15. The y part is left to
    // jumps and gravity.
    SetVelocityAxis(local.z != 0.0f ? local.z / deltaTime : 0.0f, Vec3::forward);
}

void KinematicRigidbodyCharacterMotor::HoldBackToBody() {
    // Taken out as it is read, so each aim is judged once.
    const std::optional<Aim> aim = std::exchange(m_aim, std::nullopt);
    const engine::Rigidbody* body = m_rigidbody.Get();
    if (!aim || !body) return;
    const float moved = engine::Dot(body->transform().position() - aim->from, aim->forward);
    // If 0.3 was asked and 0.1 done, the shortfall 0.2 has the sign of the gap and the distance
    // goes back by 0.2. If 0.35 was done, it is -0.05 and the distance stays.
    const float shortfall = aim->gap - moved;
    // Only a move cut short counts: a body pushed past its point is steered back as usual.
    if (std::abs(shortfall) > kHeldBackTolerance && shortfall * aim->gap > 0.0f) m_currentDistance -= shortfall;
}

int KinematicRigidbodyCharacterMotor::RoundLane(float lane) { return engine::Mathf::RoundToInt(lane); }

float KinematicRigidbodyCharacterMotor::LaneProbeHeight(float y) {
    // The probe starts 0.2 below the top of the 4-high band that holds y, so floors of higher
    // bands are not hit. Height 5 gives 7.8, and -1 gives -0.2.
    const float top = kLaneProbeBand - kLaneProbeBelowBandTop;
    if (y >= 0.0f) return kLaneProbeBand * std::floor(y / kLaneProbeBand) + top;
    return top - kLaneProbeBand * std::ceil(std::abs(y) / kLaneProbeBand);
}

int KinematicRigidbodyCharacterMotor::nearestLane() const {
    const PathController* path = PathController::Instance();
    return path ? path->GetNearestLane(m_currentDistance, transform().position()) : 0;
}

void KinematicRigidbodyCharacterMotor::MoveToNearestLane() {
    m_lastLane = RoundLane(m_targetLane);
    m_targetLane = static_cast<float>(nearestLane());
}

void KinematicRigidbodyCharacterMotor::MoveToLastLane() {
    // Read before m_lastLane is overwritten with the body's present lane, so that a further call
    // can lead back.
    m_targetLane = static_cast<float>(m_lastLane);
    m_lastLane = nearestLane();
}

void KinematicRigidbodyCharacterMotor::SetSnapToLane(bool value) {
    m_snapToLanes = value;
    if (value) MoveToNearestLane();
}

bool KinematicRigidbodyCharacterMotor::MoveSide(int direction) {
    if (!m_allowMoveSide) return false;
    // Counted from the target lane, not the body's, so quick moves add up: on the way from 0 to 1,
    // another move right tests lane 2.
    if (!CanMoveToLane(RoundLane(m_targetLane) + direction)) return false;
    m_lastLane = nearestLane();
    m_targetLane += static_cast<float>(direction);
    return true;
}

bool KinematicRigidbodyCharacterMotor::CanMoveToLane(int lane) const {
    // A minimum of 0 switches off both limits, whatever the maximum is.
    if (m_minLaneRestraint != 0 && (lane < m_minLaneRestraint || lane > m_maxLaneRestraint)) return false;
    const PathController* path = PathController::Instance();
    if (!path) return false;
    // A lane is open only if the ray finds ground beneath its point at the current distance.
    const Vector3 point = path->GetPositionLaneIndex(m_currentDistance, lane, true);
    const Vector3 origin{point.x, LaneProbeHeight(transform().position().y), point.z};
    engine::RaycastHit hit;
    return engine::Physics::Current().Raycast(origin, Vec3::down, hit, kLaneProbeLength, m_groundCollisionMask,
                                              kIgnoreTriggers);
}

void KinematicRigidbodyCharacterMotor::Describe(engine::TypeBuilder<KinematicRigidbodyCharacterMotor>& type) {
    // Lists references and settings; run state such as the velocity, the distance and the lanes is
    // left out.
    type.Base<CharacterMotor>()
        .Field("m_rigidbody", &KinematicRigidbodyCharacterMotor::m_rigidbody)
        .Field("m_stepHeight", &KinematicRigidbodyCharacterMotor::m_stepHeight)
        .Field("m_jumpOverCheckDistance", &KinematicRigidbodyCharacterMotor::m_jumpOverCheckDistance)
        .Field("m_ceilCheckDistance", &KinematicRigidbodyCharacterMotor::m_ceilCheckDistance)
        .Field("m_collider", &KinematicRigidbodyCharacterMotor::m_collider)
        .Field("m_solveGravity", &KinematicRigidbodyCharacterMotor::m_solveGravity)
        .Field("m_laneSwitchVelocity", &KinematicRigidbodyCharacterMotor::m_laneSwitchVelocity)
        .Field("m_jumpPower", &KinematicRigidbodyCharacterMotor::m_jumpPower)
        .Field("m_defaultGravityScale", &KinematicRigidbodyCharacterMotor::m_defaultGravityScale)
        .Field("m_airCrouchGravityScale", &KinematicRigidbodyCharacterMotor::m_airCrouchGravityScale)
        .Field("m_crouchTime", &KinematicRigidbodyCharacterMotor::m_crouchTime)
        .Field("m_allowAirJump", &KinematicRigidbodyCharacterMotor::m_allowAirJump)
        .Field("m_allowJump", &KinematicRigidbodyCharacterMotor::m_allowJump)
        .Field("m_allowCrouch", &KinematicRigidbodyCharacterMotor::m_allowCrouch)
        .Field("m_allowMoveSide", &KinematicRigidbodyCharacterMotor::m_allowMoveSide)
        .Field("m_snapToLanes", &KinematicRigidbodyCharacterMotor::m_snapToLanes)
        .Field("m_EnableSendMessage", &KinematicRigidbodyCharacterMotor::m_EnableSendMessage);
}

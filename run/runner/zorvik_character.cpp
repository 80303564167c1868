/*
 * Drives a runner by passing each action to its motor and, where one fits, to its rig, then
 * broadcasting an event once the motor has accepted. Awake refuses a template without motor or
 * rig, otherwise subscribes to the power-up events and resets. Update copies the motor's state to
 * the rig, while FixedUpdate reopens the collision guard that OnCollisionEnter closes after
 * reporting a hit. Timed work runs as routines owned by this component, and Reset stops them.
 */
#include "run/runner/zorvik_character.h"

#include <cmath>
#include <string>

#include "engine/core/format_text.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/runner/input_listener.h"
#include "run/runner/runner_texts.h"
#include "track/path/path_controller.h"

class Collectable;

namespace {

using engine::Vector3;
namespace Vec3 = engine::Vec3;
using CharacterEvents = TovoEvent::CharacterEvents;

}  // namespace

// ---- Lifecycle ------------------------------------------------------------------------------

void ZorvikCharacter::Awake() {
    // A template without its motor or rig cannot run: refuse it here rather than fail later.
    if (!m_motor || !m_armature) {
        // The motor is tested first, so a template that lacks both parts is reported as lacking
        // its motor.
        const std::string_view text = !m_motor ? RunnerTexts::kMissingMotor : RunnerTexts::kMissingArmature;
        engine::Log::Error(engine::FormatText(text, {gameObject().name()}));
        SetEnabled(false);
        return;
    }
    // Both steps come after the check, so a refused runner neither listens to events nor resets.
    Subscribe(true);
    Reset();
}

void ZorvikCharacter::OnDestroy() {
    // Removing handlers that were never added (a refused template) changes nothing.
    Subscribe(false);
}

// One list of events serves both directions: true adds the handlers and false asks for their
// removal. An event put here gets both calls, from Awake and from OnDestroy.
void ZorvikCharacter::Subscribe(bool add) {
    // The event carries the pickup, which the flag does not need, so the lambda drops it. It is
    // handled as a pointer only, so the forward declaration above is enough.
    const auto jetpack = Callback<Collectable*>::Bind(this, [this](Collectable*) { OnJetpack(); });
    const auto jetpackOver = Callback<>::Bind<&ZorvikCharacter::OnJetpackOver>(this);
    const auto boardEquipped = Callback<>::Bind<&ZorvikCharacter::OnBoardEquipped>(this);
    const auto boardOver = Callback<>::Bind<&ZorvikCharacter::OnBoardOver>(this);
    using PowerUpEvents = TovoEvent::PowerUpEvents;
    Messenger::SetListening(add, TovoEvent::CollectableEvents::Jetpack, jetpack);
    Messenger::SetListening(add, PowerUpEvents::JetpackOver, jetpackOver);
    Messenger::SetListening(add, PowerUpEvents::BoardEquipped, boardEquipped);
    // Both kinds of board share one handler and one flag, and BoardOver clears the flag for
    // either.
    Messenger::SetListening(add, PowerUpEvents::SuperBoardEquipped, boardEquipped);
    Messenger::SetListening(add, PowerUpEvents::BoardOver, boardOver);
}

void ZorvikCharacter::OnJetpack() { m_isJetPackEquipped = true; }

// Despite its name the flag lasts for a physics step, not a drawn frame: clearing it here allows
// one front or side event per step.
void ZorvikCharacter::FixedUpdate() { m_collidedThisFrame = false; }

// Polls the motor rather than waiting for events, and does not look at the dead flag, so the rig
// keeps following the motor after a death.
void ZorvikCharacter::Update() {
    const KinematicRigidbodyCharacterMotor* motor = m_motor.Get();
    ZK::CharacterArmature* rig = m_armature.Get();
    if (!motor || !rig) return;
    rig->SetMaxLaneSwitchVelocity(motor->laneSwitchVelocity());
    rig->SetMovementLocalVelocity(motor->velocity());
    rig->SetVerticalPose(motor->isCrouching() ? -1.0f : 0.0f);
    rig->SetGroundState(motor->isGrounded() ? 1.0f : 0.0f);
}

// Routines stop first, so a vertical move still under way cannot go on writing velocity into the
// motor that is reset below. The jetpack and board flags are left as they are.
void ZorvikCharacter::Reset() {
    engine::World::Current().StopRoutinesOf(*this);
    transform().SetRotation(engine::Quat::identity);
    m_dead = false;
    if (KinematicRigidbodyCharacterMotor* motor = m_motor.Get()) motor->Reset();
}

// ---- Parts ----------------------------------------------------------------------------------

InputListener* ZorvikCharacter::input() const { return m_input.Get(); }

// Passing null just disables and drops the current listener. Passing the current one again
// disables it and then enables it, so it ends up enabled.
void ZorvikCharacter::SetInput(InputListener* input) {
    if (InputListener* current = m_input.Get()) current->SetEnabled(false);
    m_input = input;
    if (!input) return;
    input->SetEnabled(true);
    // The rules may add the listener on the runner's own object, which cannot be its own child.
    if (&input->gameObject() != &gameObject()) input->transform().SetParent(&transform());
}

// Null is ignored. Passing the current motor destroys nothing and only repeats the wiring below.
// Nothing is copied from the old motor to the new one here, so lane, distance and speed are the
// caller's concern.
void ZorvikCharacter::SwitchMotor(KinematicRigidbodyCharacterMotor* newMotor) {
    if (!newMotor) return;
    KinematicRigidbodyCharacterMotor* current = m_motor.Get();
    // The motor's own object goes with it, unless that object is the runner itself.
    if (current && current != newMotor && &current->gameObject() != &gameObject()) {
        engine::World::Current().Destroy(&current->gameObject());
    }
    newMotor->transform().SetParent(&transform());
    m_motor = newMotor;
    // The pivot, body and collider are the runner's own, so the motor moves the whole runner and
    // not just the child object it sits on.
    newMotor->SetBasePivot(&transform());
    newMotor->SetRigidbody(GetComponent<engine::Rigidbody>());
    newMotor->SetCollider(GetComponent<engine::CapsuleCollider>());
}

// ---- Forwarded state ------------------------------------------------------------------------

Vector3 ZorvikCharacter::velocity() const { return m_motor->velocity(); }
// This is the lane the motor is aiming for, not one measured from the runner's position. Unlike
// the actions below, the forwards in this section do not test the motor, so the caller needs a
// runner whose motor is set.
float ZorvikCharacter::currentLane() const { return m_motor->targetLane(); }
void ZorvikCharacter::SetCurrentLane(float lane) { m_motor->SetTargetLane(lane); }
float ZorvikCharacter::currentDistance() const { return m_motor->currentDistance(); }
void ZorvikCharacter::SetCurrentDistance(float distance) { m_motor->SetCurrentDistance(distance); }
// Distance run since the motor's last tutorial mark: at 250 with the mark at 100 this gives 150.
float ZorvikCharacter::efectiveDistance() const { return m_motor->currentDistance() - m_motor->lastTutorialDistance; }
float ZorvikCharacter::currentSpeed() const { return m_motor->currentSpeed(); }
void ZorvikCharacter::SetCurrentSpeed(float speed) { m_motor->SetCurrentSpeed(speed); }
const GetSpeedMultiplierDelegate& ZorvikCharacter::SpeedGetter() const { return m_motor->SpeedGetter(); }
void ZorvikCharacter::SetSpeedGetter(const GetSpeedMultiplierDelegate& chain) { m_motor->SetSpeedGetter(chain); }
void ZorvikCharacter::AddSpeedGetter(const SpeedMultiplierEntry& entry) { m_motor->AddSpeedGetter(entry); }
void ZorvikCharacter::RemoveSpeedGetter(const SpeedMultiplierEntry& entry) { m_motor->RemoveSpeedGetter(entry); }
float ZorvikCharacter::laneSwitchVelocity() const { return m_motor->laneSwitchVelocity(); }
void ZorvikCharacter::SetLaneSwitchVelocity(float velocity) { m_motor->SetLaneSwitchVelocity(velocity); }
float ZorvikCharacter::jumpSpeed() const { return m_motor->jumpSpeed(); }
void ZorvikCharacter::SetJumpSpeed(float speed) { m_motor->SetJumpSpeed(speed); }
bool ZorvikCharacter::allowJump() const { return m_motor->allowJump(); }
void ZorvikCharacter::SetAllowJump(bool allow) { m_motor->SetAllowJump(allow); }
bool ZorvikCharacter::allowCrouch() const { return m_motor->allowCrouch(); }
void ZorvikCharacter::SetAllowCrouch(bool allow) { m_motor->SetAllowCrouch(allow); }
bool ZorvikCharacter::allowMoveSide() const { return m_motor->allowMoveSide(); }
void ZorvikCharacter::SetAllowMoveSide(bool allow) { m_motor->SetAllowMoveSide(allow); }
float ZorvikCharacter::defaultGravityScale() const { return m_motor->defaultGravityScale(); }
void ZorvikCharacter::SetDefaultGravityScale(float scale) { m_motor->SetDefaultGravityScale(scale); }
float ZorvikCharacter::gravityScale() const { return m_motor->gravityScale(); }
void ZorvikCharacter::SetGravityScale(float scale) { m_motor->SetGravityScale(scale); }
bool ZorvikCharacter::isCrouching() const { return m_motor->isCrouching(); }

// ---- Actions --------------------------------------------------------------------------------

bool ZorvikCharacter::Jump(bool broadcastEvent) { return CanAct() && Jump(m_motor->jumpSpeed(), broadcastEvent); }

// The jump animation is picked and AttemptToJump goes out before the motor is asked, so listeners
// hear of attempts that the motor then refuses. Jumped follows only a jump that was accepted, and
// only when the caller wants the event.
bool ZorvikCharacter::Jump(float value, bool broadcastEvent) {
    if (!CanAct()) return false;
    m_armature->SetRandomJump();
    Messenger::Broadcast<>(CharacterEvents::AttemptToJump);
    if (!m_motor->Jump(value)) return false;
    if (broadcastEvent) Messenger::Broadcast<>(CharacterEvents::Jumped);
    return true;
}

// Has no attempt event, unlike a jump: a crouch the motor refuses stays silent, though the slide
// variant has already been picked.
bool ZorvikCharacter::Crouch() {
    if (!CanAct()) return false;
    m_armature->SetRandomSlide();
    if (!m_motor->Crouch()) return false;
    Messenger::Broadcast<>(CharacterEvents::Crouched);
    return true;
}

// Tests the motor alone and not CanAct, so a dead runner can still be stood up.
void ZorvikCharacter::Standup() {
    if (m_motor) m_motor->Standup();
}

bool ZorvikCharacter::MoveLeft() { return MoveSide(true); }

bool ZorvikCharacter::MoveRight() { return MoveSide(false); }

// The variant is chosen before the motor is asked, but the animation plays only once the motor
// accepts, so a refused move shows nothing and sends no event.
bool ZorvikCharacter::MoveSide(bool left) {
    if (!CanAct()) return false;
    m_armature->SetRandomLaneSwitch();
    if (!(left ? m_motor->MoveLeft() : m_motor->MoveRight())) return false;
    m_armature->PlayLaneSwitchAnimation();
    Messenger::Broadcast<>(left ? CharacterEvents::MovedLeft : CharacterEvents::MovedRight);
    return true;
}

void ZorvikCharacter::LaneSwitchAnimation() {
    m_armature->SetRandomLaneSwitch();
    m_armature->PlayLaneSwitchAnimation();
}

// Skips CanAct and sends no event, so unlike MoveLeft and MoveRight it also works on a dead
// runner, and the animation plays whatever the motor does. MoveToLastLane works the same way.
void ZorvikCharacter::MoveToNearestLane() {
    LaneSwitchAnimation();
    m_motor->MoveToNearestLane();
}

void ZorvikCharacter::MoveToLastLane() {
    LaneSwitchAnimation();
    m_motor->MoveToLastLane();
}

void ZorvikCharacter::SetLaneSnap(bool value) { m_motor->SetSnapToLane(value); }
void ZorvikCharacter::StartMovement() { m_motor->StartMovement(); }
void ZorvikCharacter::StopMovement() { m_motor->StopMovement(); }
void ZorvikCharacter::SetTutorialDistance() { m_motor->SetTutorialDistance(); }
void ZorvikCharacter::Move(const Vector3& localVelocity) { m_motor->Move(localVelocity); }
// The rig takes the side impact first, so the two arguments change places here.
void ZorvikCharacter::Crash(float forwardImpact, float sideImpact) { m_armature->Crash(sideImpact, forwardImpact); }
void ZorvikCharacter::ResetCrashState() { m_armature->ResetCrashState(); }
void ZorvikCharacter::BeginIntroAnimation() { m_armature->BeginIntroAnimation(); }
void ZorvikCharacter::EndIntroAnimation(std::optional<Callback<>> callback) {
    m_armature->EndIntroAnimation(std::move(callback));
}

// The routine belongs to this component, so a Reset before it finishes stops it and the callback
// is not called.
void ZorvikCharacter::ResetCrashStateDelayed(std::optional<Callback<>> callback) {
    engine::World::Current().StartRoutine(*this, ResetCrashStateRoutine(std::move(callback)));
}

engine::Routine ZorvikCharacter::ResetCrashStateRoutine(std::optional<Callback<>> callback) {
    co_await engine::WaitForNextFrame();
    co_await engine::WaitForEndOfFrame();
    ResetCrashState();
    if (callback) (*callback)();
}

// Asks the motor directly, past the dead check, animation and jump events. The zero value gives no
// upward speed of its own, as the routine sets the velocity.
void ZorvikCharacter::MoveVertical(float yAmount, float speed) {
    m_motor->Jump(0.0f);
    engine::World::Current().StartRoutine(*this, MoveVerticalRoutine(yAmount, speed));
}

// The target is fixed at the start: from height 1 with yAmount 3 it is 4, whatever moves the
// runner meanwhile. Give speed as a positive number, since its sign is taken from the direction to
// the target.
engine::Routine ZorvikCharacter::MoveVerticalRoutine(float yAmount, float speed) {
    const float start = transform().position().y;
    const float target = start + yAmount;
    const float signedSpeed = speed * (target >= start ? 1.0f : -1.0f);
    // Gravity would otherwise pull against the velocity set in each pass.
    m_motor->SetGravityScale(0.0f);
    for (;;) {
        const float difference = target - transform().position().y;
        if (std::abs(difference) <= engine::Mathf::Epsilon) break;
        const float step = engine::Time::fixedDeltaTime();
        // The last step is slowed to land on the target instead of swinging around it. At speed 10
        // and a step of 0.02 s a pass covers 0.2; with 0.05 left, the velocity becomes 0.05 / 0.02
        // = 2.5.
        const bool passes = std::abs(difference) < std::abs(signedSpeed * step);
        m_motor->SetVelocityAxis(passes ? difference / step : signedSpeed, Vec3::up);
        co_await engine::WaitForFixedUpdate();
    }
    // The last velocity would otherwise carry the runner on past the target.
    m_motor->SetVelocityAxis(0.0f, Vec3::up);
}

// ---- Collisions -----------------------------------------------------------------------------

void ZorvikCharacter::OnCollisionEnter(const engine::Collision& collision) {
    // The first front or side hit in a physics step wins, and later ones are dropped until
    // FixedUpdate runs.
    if (!CanAct() || m_collidedThisFrame) return;
    // Judge the normals in the path's frame.
    if (const PathController* path = PathController::Instance()) {
        const Vector3 direction = path->GetDirection(m_motor->currentDistance());
        // This turns the runner itself, and Classify then reads the normals through that rotation.
        // A zero direction cannot give a rotation, so the old one stays.
        if (engine::Magnitude(direction) > 0.0f) transform().SetRotation(engine::Quat::LookRotation(direction, Vec3::up));
    }
    const Verdict verdict = Classify(collision);
    if (verdict == Verdict::None) return;
    // Set only for a real hit, so touching the floor earlier in the step does not hide a wall.
    m_collidedThisFrame = true;
    const auto id = verdict == Verdict::Side ? TovoEvent::CollisionEvents::Side : TovoEvent::CollisionEvents::Front;
    Messenger::Broadcast<engine::Collision>(id, collision);
}

// Side outranks Front whatever the order of contacts: Front is stored only over None, while Side
// replaces either.
ZorvikCharacter::Verdict ZorvikCharacter::Classify(const engine::Collision& collision) const {
    const engine::Transform& frame = transform();
    const Vector3 velocity = m_motor->velocity();
    Verdict verdict = Verdict::None;
    for (const engine::ContactPoint& contact : collision.contacts) {
        if (!contact.otherCollider) continue;
        const Vector3 n = frame.InverseTransformDirection(contact.normal);
        // Drops floors, ceilings and surfaces the runner is not moving into. With velocity (0, 0,
        // 10), a normal of (0, 0, -1) gives -10 and counts, while (-1, 0, 0) gives 0 and is
        // skipped; at velocity (5, 0, 10) that second normal gives -5 and is a side hit.
        if (std::abs(n.y) >= kMaxCollisionNormalY || engine::Dot(n, velocity) >= 0.0f) continue;
        // A normal exactly between the two axes counts as a side hit.
        if (std::abs(n.z) > std::abs(n.x)) {
            if (verdict == Verdict::None) verdict = Verdict::Front;
        } else {
            verdict = Verdict::Side;
        }
    }
    return verdict;
}

// Lists the type and the linked parts only. The dead, collision, jetpack and board flags are run
// state and stay out.
void ZorvikCharacter::Describe(engine::TypeBuilder<ZorvikCharacter>& type) {
    type.Field("m_characterType", &ZorvikCharacter::m_characterType)
        .Field("m_motor", &ZorvikCharacter::m_motor)
        .Field("m_armature", &ZorvikCharacter::m_armature)
        .Field("m_customization", &ZorvikCharacter::m_customization)
        .Field("m_soundCharacter", &ZorvikCharacter::m_soundCharacter)
        .Field("m_customizationSet", &ZorvikCharacter::m_customizationSet)
        .Field("m_input", &ZorvikCharacter::m_input);
}

/*
 * Runs a jetpack flight as one coroutine on the runner's motor. OnCollectableEvent checks the
 * pickup and the motor, then FlightRoutine puts on the prop, takes over gravity, collisions,
 * jumping, crouching and lanes, climbs through MoveToPointY, counts down and calls Land. Land
 * gives back the motor settings taken at lift-off, so a setting added to one belongs in the other.
 * m_isActive guards against a second flight, and the timer and PowerUpEvents broadcasts announce
 * the phases.
 */
#include "run/pickups/jetpack_handler.h"

#include <cmath>

#include "character/sets/set_controller.h"
#include "character/sets/set_customization.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/pickups/attachable_collectable.h"
#include "run/pickups/rig_prop.h"
#include "run/runner/zorvik_character.h"

namespace {
using PowerUpEvents = TovoEvent::PowerUpEvents;
constexpr auto kJetpackTimerSet = TovoEvent::CollectableEvents::CollectableTimerSet;
constexpr float kRisingSpeedMult = 0.5f;
constexpr int kFlightMinLane = -1;
constexpr int kFlightMaxLane = 1;

enum JetpackState { kNoJetpack = 0, kRising = 1, kFlying = 2 };

bool WornSetHidesJetpack(const ZorvikCharacter& runner) {
    const ZK::SetCustomization* const sets = runner.setCustomization();
    const ZK::SetController* const worn = sets ? sets->currentSetObj() : nullptr;
    return worn && worn->hideJetPack();
}

void SetJetpackState(const ZorvikCharacter& runner, const int state) {
    if (ZK::CharacterArmature* const rig = runner.armature()) rig->SetJetpackState(state);
}

// Adding and removing both build the link here, so that RemoveSpeedGetter gets the same binding
// that AddSpeedGetter got.
SpeedMultiplierEntry SpeedLink(JetpackHandler* handler) {
    return SpeedMultiplierEntry::Bind<&JetpackHandler::GetSpeedMultiplier>(handler);
}
}  // namespace

void JetpackHandler::Describe(engine::TypeBuilder<JetpackHandler>& type) {
    type.Field("m_jetpackUpSpeed", &JetpackHandler::m_jetpackUpSpeed)
        .Field("m_jetpackBaseTime", &JetpackHandler::m_jetpackBaseTime)
        .Field("m_jetpackVelocityMultiplier", &JetpackHandler::m_jetpackVelocityMultiplier)
        .Field("m_jetpackHeight", &JetpackHandler::m_jetpackHeight);
}

void JetpackHandler::Initialize(const float jetpackUpSpeed, const float jetpackBaseTime,
                                const float jetpackVelocityMultiplier, const float jetpackHeight) {
    m_jetpackUpSpeed = jetpackUpSpeed;
    m_jetpackBaseTime = jetpackBaseTime;
    m_jetpackVelocityMultiplier = jetpackVelocityMultiplier;
    m_jetpackHeight = jetpackHeight;
}

void JetpackHandler::Awake() {
    PowerupHandler::Awake();
    SetCollectableEventId(TovoEvent::CollectableEvents::Jetpack);
}

void JetpackHandler::OnCollectableEvent(Collectable* collectable) {
    ZorvikCharacter* const runner = m_character.Get();
    const auto* const pickup = dynamic_cast<const AttachableCollectable*>(collectable);
    // FlightRoutine, MoveToPointY and Land dereference the runner and its motor unchecked, relying
    // on this test. A null collectable fails the cast and ends here too.
    if (!pickup || !runner || !runner->motor()) return;
    // The pickup stays in place: the flight's coin spawner on it removes it.
    if (!m_isActive) {
        const auto* const provider = pickup->attachmentPrefabProvider();
        const engine::GameObject* const prefab = provider ? provider->SolvePrefab(runner) : nullptr;
        ZK::Attachment::CharacterAttachment* const prop = prefab ? InstantiateProp(gameObject().world(), *prefab) : nullptr;
        // Set before the coroutine starts, so the next pickup already counts as one during a
        // flight.
        m_isActive = true;
        // Climb speed, time and height are copied into the routine, so later setter calls leave
        // them alone; the velocity multiplier is read live by GetSpeedMultiplier.
        StartCoroutine(FlightRoutine(m_jetpackUpSpeed, m_jetpackBaseTime, m_jetpackHeight, prop));
    }
    PowerupHandler::OnCollectableEvent(collectable);
}

engine::Routine JetpackHandler::FlightRoutine(const float upSpeed, const float flightTime, const float height,
                                              const engine::Ref<ZK::Attachment::CharacterAttachment> prop) {
    ZorvikCharacter& runner = *m_character.Get();
    KinematicRigidbodyCharacterMotor& motor = *runner.motor();
    m_prop = prop;
    // The prop still goes on, invisibly, when the worn set hides it.
    if (ZK::Attachment::CharacterAttachment* const attachment = prop.Get()) {
        if (WornSetHidesJetpack(runner)) {
            for (engine::Transform* const child : attachment->transform().children()) child->gameObject().SetActive(false);
        }
        attachment->Attach(runner.armature());
    }
    // Lift-off: airborne with no vertical speed, no gravity, no solid contacts.
    motor.Jump(0.0f);
    motor.SetGravityScale(0.0f);
    motor.SetCollisionsEnabled(false);
    motor.SetAllowCrouch(false);
    motor.SetAllowJump(false);
    motor.SetMinLaneRestraint(kFlightMinLane);
    motor.SetMaxLaneRestraint(kFlightMaxLane);

    // Set before the climb, so time() reports the full flight time while rising.
    m_remainingTime = flightTime;
    SetJetpackState(runner, kRising);
    // GetSpeedMultiplier reads this on every call, so a change needs no new link: with a velocity
    // multiplier of 2 the runner's speed is multiplied by 1 while rising and by 2 at the height.
    m_speedMult = kRisingSpeedMult;
    motor.AddSpeedGetter(SpeedLink(this));
    Messenger::Broadcast<CollectableType, float>(kJetpackTimerSet, CollectableType::Jetpack, m_jetpackBaseTime);

    co_await MoveToPointY(height, upSpeed);

    SetJetpackState(runner, kFlying);
    m_speedMult = 1.0f;
    Messenger::Broadcast<>(PowerUpEvents::JetpackEquipped);
    // The countdown runs only at the height, in physics steps.
    while (m_remainingTime > 0.0f) {
        co_await engine::WaitForFixedUpdate();
        m_remainingTime -= engine::Time::fixedDeltaTime();
    }
    // Control comes back at the height, and the restored gravity brings the runner down.
    // m_isActive is false from here, so a pickup during the fall starts a new flight.
    Land();
    while (!motor.isGrounded()) co_await engine::WaitForNextFrame();
}

engine::Routine JetpackHandler::MoveToPointY(const float yPoint, const float speed) {
    KinematicRigidbodyCharacterMotor& motor = *m_character->motor();
    const auto distanceLeft = [&] { return yPoint - transform().position().y; };
    // The speed is a magnitude; the direction comes from which side of yPoint the runner starts
    // on.
    const float moveSpeed = speed * (distanceLeft() >= 0.0f ? 1.0f : -1.0f);
    while (std::abs(distanceLeft()) > engine::Mathf::Epsilon) {
        const float step = engine::Time::fixedDeltaTime();
        const float left = distanceLeft();
        // Full speed unless that would overshoot; then just enough to arrive. At speed 10 and a
        // step of 0.02 a step covers 0.2, so with 0.1 left the velocity becomes 0.1 / 0.02 = 5.
        motor.SetVelocityAxis(std::abs(moveSpeed * step) <= std::abs(left) ? moveSpeed : left / step, engine::Vec3::up);
        co_await engine::WaitForFixedUpdate();
    }
    motor.SetVelocityAxis(0.0f, engine::Vec3::up);
}

void JetpackHandler::Land() {
    ZorvikCharacter& runner = *m_character.Get();
    KinematicRigidbodyCharacterMotor& motor = *runner.motor();
    m_remainingTime = 0.0f;
    m_isActive = false;
    if (ZK::Attachment::CharacterAttachment* const attachment = m_prop.Get()) {
        attachment->Dettach(runner.armature());
        gameObject().world().Destroy(&attachment->gameObject());
    }
    m_prop = nullptr;
    motor.RemoveSpeedGetter(SpeedLink(this));
    motor.SetGravityScale(motor.defaultGravityScale());
    motor.SetCollisionsEnabled(true);
    motor.SetAllowCrouch(true);
    motor.SetAllowJump(true);
    // A minimum of 0 lifts the restraint.
    motor.SetMinLaneRestraint(0);
    motor.SetMaxLaneRestraint(0);
    SetJetpackState(runner, kNoJetpack);
    // Sent after the state is restored, so listeners already find isActive() false, time() at 0
    // and no prop.
    Messenger::Broadcast<CollectableType, float>(kJetpackTimerSet, CollectableType::Jetpack, 0.0f);
    Messenger::Broadcast<>(PowerUpEvents::JetpackOver);
}

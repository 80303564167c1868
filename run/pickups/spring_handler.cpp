/*
 * Turns a spring pickup event into a launch. OnCollectableEvent checks the spring and the runner,
 * then either makes a plain jump or starts the SpringJump coroutine, which swaps the runner's
 * speed getter for this handler's own and waits for the landing. RestoreRunner undoes the swap,
 * whether the jump lands or is cut short.
 */
#include "run/pickups/spring_handler.h"

#include "foundation/events/tovo_event.h"
#include "run/pickups/collectable.h"
#include "run/pickups/spring.h"
#include "run/runner/zorvik_character.h"

void SpringHandler::Awake() {
    CollectableHandler::Awake();
    SetCollectableEventId(TovoEvent::CollectableEvents::Spring);
}

void SpringHandler::OnCollectableEvent(Collectable* collectable) {
    Spring* const spring = collectable ? collectable->GetComponent<Spring>() : nullptr;
    ZorvikCharacter* const runner = m_character.Get();
    if (!spring || spring->used() || !runner || !runner->motor()) return;
    spring->Use();
    if (spring->forwardSpeed < 0.0f) {
        runner->Jump(spring->jumpPower, true);
        return;
    }
    // This must come before the new jump: it puts the saved speed chain back, so SpringJump saves
    // the runner's own chain and not the one bound to this handler.
    TerminateSpringJump();
    m_springRoutine = StartCoroutine(SpringJump(spring->forwardSpeed, spring->jumpPower, spring->disableCrouch));
}

engine::Routine SpringHandler::SpringJump(const float forwardSpeed, const float jumpPower, const bool disableCrouch) {
    ZorvikCharacter& runner = *m_character.Get();
    KinematicRigidbodyCharacterMotor& motor = *runner.motor();
    m_springSpeedMultiplier = forwardSpeed;
    m_lastVelMultGetter = runner.SpeedGetter();
    GetSpeedMultiplierDelegate springSpeed;
    springSpeed += SpeedMultiplierEntry::Bind<&SpringHandler::GetSpeedMultiplier>(this);
    runner.SetSpeedGetter(springSpeed);

    motor.SetVelocityAxis(0.0f, engine::Vec3::up);
    motor.SetAllowJump(true);
    motor.SetAllowCrouch(true);
    motor.Standup();
    // Air jumps are open just for this launch, so a runner already off the ground can be launched
    // too.
    motor.SetAllowAirJump(true);
    motor.SetAllowCrouch(!disableCrouch);
    motor.Jump(jumpPower);
    motor.SetAllowAirJump(false);

    while (!motor.isGrounded()) co_await engine::WaitForFixedUpdate();
    RestoreRunner();
}

void SpringHandler::TerminateSpringJump() {
    if (!m_springRoutine.IsRunning()) return;
    StopCoroutine(m_springRoutine);
    // StopCoroutine keeps the routine from reaching its own RestoreRunner, so the call is made
    // here.
    RestoreRunner();
    m_springRoutine = {};
}

void SpringHandler::RestoreRunner() {
    ZorvikCharacter* const runner = m_character.Get();
    if (!runner || !runner->motor()) return;
    runner->SetAllowCrouch(true);
    runner->SetSpeedGetter(m_lastVelMultGetter);
}

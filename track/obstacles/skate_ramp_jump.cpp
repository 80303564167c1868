/*
 * Launches the runner from a ramp and holds its forward speed until it lands. A contact first ends
 * any earlier jump, then starts a coroutine that saves the runner's speed chain, installs a fixed
 * one and jumps. Restore is the shared way back, used on landing and on interruption.
 */
#include "track/obstacles/skate_ramp_jump.h"

#include "engine/core/game_object.h"
#include "foundation/events/messenger.h"
#include "foundation/events/tovo_event.h"
#include "run/rules/game_rules.h"
#include "run/runner/zorvik_character.h"

void SkateRampJump::Describe(engine::TypeBuilder<SkateRampJump>& type) {
    type.Field("m_springSpeedMultiplier", &SkateRampJump::m_springSpeedMultiplier)
        .Field("m_forwardSpeed", &SkateRampJump::m_forwardSpeed)
        .Field("m_jumpPower", &SkateRampJump::m_jumpPower)
        .Field("m_disableCrouch", &SkateRampJump::m_disableCrouch);
}

void SkateRampJump::Start() {
    const GameRules* rules = GameRules::current();
    m_character = rules ? rules->character() : nullptr;
}

void SkateRampJump::OnTriggerEnter(engine::Collider& /*other*/) {
    TerminateLastSpringRoutine();
    m_lastStepJumpRoutine = StartCoroutine(StepJumpRoutine(m_forwardSpeed, m_jumpPower, m_disableCrouch));
}

void SkateRampJump::TerminateLastSpringRoutine() {
    // Stopped before restoring, so the old routine cannot go on to restore in the middle of the
    // next jump.
    StopCoroutine(m_lastStepJumpRoutine);
    if (ZorvikCharacter* runner = m_character.Get()) Restore(*runner);
}

void SkateRampJump::Restore(ZorvikCharacter& runner) {
    runner.SetAllowCrouch(true);
    // An empty optional means no chain is held; resetting it below keeps a second call from
    // installing an old chain again.
    if (!m_lastVelMultGetter) return;
    runner.SetSpeedGetter(*m_lastVelMultGetter);
    m_lastVelMultGetter.reset();
}

engine::Routine SkateRampJump::StepJumpRoutine(const float forwardSpeed, const float jumpPower, const bool disableCrouch) {
    ZorvikCharacter* runner = m_character.Get();
    KinematicRigidbodyCharacterMotor* motor = runner ? runner->motor() : nullptr;
    if (!motor) co_return;
    Messenger::Broadcast<>(TovoEvent::CharacterEvents::AttemptToJump);
    m_springSpeedMultiplier = forwardSpeed;
    // Must be read before SetSpeedGetter below, or the fixed speed would be saved as the runner's
    // own.
    m_lastVelMultGetter = runner->SpeedGetter();
    GetSpeedMultiplierDelegate fixedSpeed;
    fixedSpeed += SpeedMultiplierEntry::Bind<&SkateRampJump::GetSpeedMultiplier>(this);
    runner->SetSpeedGetter(fixedSpeed);
    motor->SetVelocityAxis(0.0f, engine::Vec3::up);
    runner->SetAllowJump(true);
    runner->SetAllowCrouch(true);
    runner->Standup();
    runner->SetAllowCrouch(!disableCrouch);
    // Air jumping is open for this one call only, so the ramp can launch a runner that is not
    // grounded without leaving it an extra jump.
    motor->SetAllowAirJump(true);
    motor->Jump(jumpPower);
    motor->SetAllowAirJump(false);
    while (!motor->isGrounded()) {
        co_await engine::WaitForFixedUpdate();
        if (!m_character) co_return;
    }
    Restore(*runner);
}

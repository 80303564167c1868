/*
 * Scales a runner's run speed and lane-switch speed by two curves sampled over the animation
 * state. Entry installs a speed getter on the motor and saves the unscaled lane-switch speed in
 * the world's VelocitySteering; updates resample the curves, and exit undoes both changes and
 * clears the record. A set m_character marks steering as in progress, and without it update and
 * exit do nothing.
 */
#include "character/behaviours/animation_state_character_velocity_interpolation.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "run/runner/zorvik_character.h"

namespace {
VelocitySteering& SteeringOf(const engine::Animator& animator) {
    return animator.gameObject().world().services().Get<VelocitySteering>();
}
}  // namespace

// The forward value is written through the shared pointer, so the installed getter picks it up by
// itself; the side value reaches the motor only when the caller sets it.
void AnimationStateCharacterVelocityInterpolation::UpdateMultipliers(const engine::AnimatorStateInfo& state) {
    *m_forwardMultiplier = m_forwardMultiplierInterpolation.Evaluate(state.normalizedTime);
    m_sideMultiplier = m_sideMultiplierInterpolation.Evaluate(state.normalizedTime);
}

void AnimationStateCharacterVelocityInterpolation::OnStateEnter(engine::Animator& animator,
                                                                const engine::AnimatorStateInfo& state, int) {
    VelocitySteering& steering = SteeringOf(animator);
    auto* const runner = animator.transform().root().gameObject().GetComponentInChildren<ZorvikCharacter>();
    KinematicRigidbodyCharacterMotor* const motor = runner ? runner->motor() : nullptr;
    if (!motor || steering.m_character) return;
    UpdateMultipliers(state);
    // The lambda holds its own share of the float, so it sees later writes and the value lives at
    // least as long as the entry.
    const std::shared_ptr<float> forward = m_forwardMultiplier;
    steering.m_incrementVelocity = std::make_unique<SpeedMultiplierEntry>(
        SpeedMultiplierEntry::Bind(this, [forward](float& speed) { speed *= *forward; }));
    motor->AddSpeedGetter(*steering.m_incrementVelocity);
    // Saved before the next line scales it. Later writes multiply this saved speed, not the
    // motor's current one, so factors do not compound: from 10, side values 0.5 and then 0.8 give
    // 5 and then 8, not 4.
    steering.m_originLaneSwitchVelocity = motor->laneSwitchVelocity();
    motor->SetLaneSwitchVelocity(m_sideMultiplier * steering.m_originLaneSwitchVelocity);
    steering.m_character = runner;
}

void AnimationStateCharacterVelocityInterpolation::OnStateUpdate(engine::Animator& animator,
                                                                 const engine::AnimatorStateInfo& state, int) {
    const VelocitySteering& steering = SteeringOf(animator);
    ZorvikCharacter* const runner = steering.m_character.Get();
    if (!runner) return;
    UpdateMultipliers(state);
    if (KinematicRigidbodyCharacterMotor* const motor = runner->motor()) {
        motor->SetLaneSwitchVelocity(steering.m_originLaneSwitchVelocity * m_sideMultiplier);
    }
}

void AnimationStateCharacterVelocityInterpolation::OnStateExit(engine::Animator& animator,
                                                               const engine::AnimatorStateInfo& state, int) {
    VelocitySteering& steering = SteeringOf(animator);
    ZorvikCharacter* const runner = steering.m_character.Get();
    if (!runner) return;
    UpdateMultipliers(state);
    if (KinematicRigidbodyCharacterMotor* const motor = runner->motor()) {
        // Removed while the entry still exists, because the reset below destroys it.
        if (steering.m_incrementVelocity) motor->RemoveSpeedGetter(*steering.m_incrementVelocity);
        motor->SetLaneSwitchVelocity(steering.m_originLaneSwitchVelocity);
    }
    steering.m_incrementVelocity.reset();
    steering.m_character = nullptr;
}

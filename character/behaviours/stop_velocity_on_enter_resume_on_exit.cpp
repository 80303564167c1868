/*
 * Stops the animator's runner when the state begins and starts it when the state ends. Each
 * callback looks the runner up afresh and does nothing when there is none.
 */
#include "character/behaviours/stop_velocity_on_enter_resume_on_exit.h"

#include "character/behaviours/animator_runner.h"
#include "run/runner/zorvik_character.h"

void StopVelocityOnEnterResumeOnExit::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (ZorvikCharacter* const runner = RunnerOfAnimator(animator)) runner->StopMovement();
}

void StopVelocityOnEnterResumeOnExit::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (ZorvikCharacter* const runner = RunnerOfAnimator(animator)) runner->StartMovement();
}

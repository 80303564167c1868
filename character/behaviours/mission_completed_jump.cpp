/*
 * Starts the runner's vertical move once, as the state is entered; an animator without a runner is
 * left alone.
 */
#include "character/behaviours/mission_completed_jump.h"

#include "character/behaviours/animator_runner.h"
#include "run/runner/zorvik_character.h"

void MissionCompletedJump::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (ZorvikCharacter* const runner = RunnerOfAnimator(animator)) runner->MoveVertical(kAmount, kSpeed);
}

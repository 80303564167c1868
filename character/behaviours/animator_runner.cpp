/*
 * Searches for the runner afresh on each call and caches nothing between calls.
 */
#include "character/behaviours/animator_runner.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "run/runner/zorvik_character.h"

ZorvikCharacter* RunnerOfAnimator(const engine::Animator& animator) {
    return animator.gameObject().GetComponentInParent<ZorvikCharacter>();
}

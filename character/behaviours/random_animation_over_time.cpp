/*
 * Runs a timer that asks the base class for a new random value each time it fills. Entry restarts
 * the timer and writes the resting value in place of the base class's draw.
 */
#include "character/behaviours/random_animation_over_time.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

void RandomAnimationOverTime::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    m_timer = 0.0f;
    SetParameterValue(animator, m_unusedParameterValue);
}

void RandomAnimationOverTime::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, const int layerIndex) {
    // A layer without weight pauses the timer but does not clear it.
    if (animator.GetLayerWeight(layerIndex) <= 0.0f && animator.layerCount() != 1) return;
    m_timer += static_cast<float>(animator.gameObject().world().time().deltaTime);
    if (m_timer < m_switchFrequency) return;
    // Time beyond the limit is dropped: with a frequency of 2, reaching 2.03 restarts at 0, not
    // 0.03.
    m_timer = 0.0f;
    SwitchToRandomIdle(animator);
}

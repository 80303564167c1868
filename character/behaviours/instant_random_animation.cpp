/*
 * Draws a random integer on state entry, avoids the previous one where it can, and writes it to an
 * animator parameter.
 */
#include "character/behaviours/instant_random_animation.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/world.h"

void InstantRandomAnimation::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    SwitchToRandomIdle(animator);
}

void InstantRandomAnimation::SwitchToRandomIdle(engine::Animator& animator) {
    engine::RandomGenerator& random = animator.gameObject().world().random();
    int draw = random.Range(m_fromRandomValue, m_toRandomValue);
    // The first draw counts towards kMaxDraws, so a range that holds a single value ends in a
    // repeat instead of looping forever.
    for (int draws = 1; draws < kMaxDraws && draw == m_lastRandom; ++draws) draw = random.Range(m_fromRandomValue, m_toRandomValue);
    m_lastRandom = draw;
    SetParameterValue(animator, draw);
}

void InstantRandomAnimation::SetParameterValue(engine::Animator& animator, const int value) const {
    animator.SetInteger(m_parameterHash, value);
}

/*
 * Sets the state of one clip to a random normalized time at start, so that several objects sharing
 * the clip need not move in step. It does not start playback itself.
 */
#include "character/helpers/random_animation_play.h"

#include "engine/animation/animation_state.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/ref_codec.h"
#include "engine/core/world.h"

void RandomAnimationPlay::Describe(engine::TypeBuilder<RandomAnimationPlay>& type) {
    type.Field("m_animation", &RandomAnimationPlay::m_animation).Field("m_animClip", &RandomAnimationPlay::m_animClip);
}

void RandomAnimationPlay::Start() {
    engine::Animation* const animation = m_animation.Get();
    const engine::AnimationClip* const clip = m_animClip.Get();
    if (!animation || !clip) return;
    // The state is found by the clip's name; without one nothing changes.
    if (engine::AnimationState* const state = animation->GetState(clip->name())) {
        state->SetNormalizedTime(gameObject().world().random().value());
    }
}

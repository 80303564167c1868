#pragma once

#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

// Starts a looping clip of a legacy clip player at a random point.
class RandomAnimationPlay : public engine::Component {
    ENGINE_COMPONENT(RandomAnimationPlay)
public:
    static void Describe(engine::TypeBuilder<RandomAnimationPlay>& type);
    void Start() override;

    engine::Ref<engine::Animation> m_animation;
    engine::Ref<engine::AnimationClip> m_animClip;
};
